/*
 * Checks calendar arithmetic, formatting and parsing of DateTime at its edges, and a WallClock
 * that is given its starting time and moved by hand.
 */
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), 621355968000000000);
  // One day on is 29 February, 23:59:59, and 1.25 seconds more lead into 1 March. That is day 31 +
  // 29 + 1 = 61.
  const DateTime leap = DateTime(2024, 2, 28, 23, 59, 59).AddDays(1).AddSeconds(1.25);
  EXPECT_EQ(leap.Format("yyyy-MM-dd HH:mm:ss.fff, M/d/yy h tt"), "2024-03-01 00:00:00.250, 3/1/24 12 AM");
  EXPECT_EQ(leap.DayOfYear(), 61);
  EXPECT_EQ(leap.DayOfWeek(), Weekday::Friday);
  EXPECT_EQ(leap.UnixSeconds(), 1709251200.25);
  // Results outside the calendar stop at its ends, year 9999 and year 1, instead of overflowing.
  EXPECT_EQ(leap.AddDays(1e300).Year(), 9999);
  EXPECT_EQ(DateTime::FromTicks(INT64_MIN).Year(), 1);
}

TEST(DateTime, Parses) {
  // An offset is taken off to reach UTC: 01:00 at +02:00 is 23:00 the day before, and 10:00 at
  // -03:30 is 13:30. A day that does not exist, hour 24, trailing characters and empty text are
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-03-01", "03-01 00:00:00.0"},
      {"2026-03-01 10:00", "03-01 10:00:00.0"},
      {"2026-03-01T01:00:05.5+02:00", "02-28 23:00:05.5"},
      {"2026-03-01T10:00:00-0330", "03-01 13:30:00.0"},
      {"2026-03-01T10:00:00Z", "03-01 10:00:00.0"},
      {"2026-02-29", "refused"},
      {"2026-03-01T24:00", "refused"},
      {"2026-03-01T10:00x", "refused"},
      {"", "refused"},
  };
  for (const auto& [text, utc] : cases) {
    const auto parsed = DateTime::ParseIso(text);
    EXPECT_EQ(parsed ? parsed->Utc().Format("MM-dd HH:mm:ss.f") : "refused", utc) << text;
  }
  EXPECT_EQ(DateTime::ParseExact("3/14/2026", "M/d/yyyy"), DateTime(2026, 3, 14));
}

TEST(WallClock, ASimulatedClockMovesOnlyWhenTold) {
  // The 0.5 and 59.5 seconds add up to the minute before midnight. Local time keeps the offset of
  // the text, so UTC is two hours behind.
  WallClock clock(DateTime::ParseIso("2026-03-01T23:59:00+02:00"));
  clock.Update(0.5);
  clock.Skip(59.5);
  EXPECT_EQ(WallClock::LocalNow(), DateTime(2026, 3, 2));
  EXPECT_EQ(WallClock::UtcNow(), DateTime(2026, 3, 1, 22));
}

}  // namespace
}  // namespace pan
