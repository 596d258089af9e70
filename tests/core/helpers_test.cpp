/*
 * Checks the small helpers that read dates, write clock texts, round stored times and compare app
 * versions. Each test calls them directly with literal values, and no state passes from one test
 * to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/content/config_records.h"
#include "core/time/time_stamp.h"
#include "core/time/tool_helper.h"
#include "support/test_log.h"

namespace pan {
namespace {

TEST(ToolHelperTest, ReadsDatesAndGivesTheEarliestForAnythingElse) {
  // The time of day and a fourth part are ignored, as are extra spaces and leading zeros.
  for (const char* text : {"2024/3/5", " 2024/03/05  10:30:00 ", "2024/3/5/9"}) {
    EXPECT_EQ(ToolHelper::ToDateTime(text), DateTime(2024, 3, 5)) << text;
  }
  // The parts are read as year, month and day, so "22/2/2023" would ask for day 2023, and 2023 has
  // no 29 February.
  for (const char* text : {"", "2024/13/1", "2023/2/29", "2024-3-5", "22/2/2023", "2024/3", "2024/x/5", "99999/1/1"}) {
    EXPECT_EQ(ToolHelper::ToDateTime(text), DateTime()) << text;
  }
}

TEST(ToolHelperTest, TheClockTextDropsDaysAndTheHoursDoNot) {
  EXPECT_EQ(ToolHelper::GetTextTime(0), "00:00:00");
  // The fraction is cut off and not rounded: 3725.9 s is 1 h, 2 min and 5 s.
  EXPECT_EQ(ToolHelper::GetTextTime(3725.9), "01:02:05");
  EXPECT_EQ(ToolHelper::GetTextTime(25 * kSecondsPerHour), "01:00:00");
  EXPECT_EQ(TimeStamp::GetHours(25 * kSecondsPerHour), 25);
  EXPECT_EQ(TimeStamp::GetMinutes(3725), 2);
  EXPECT_EQ(TimeStamp::ConvertToUnixTime({2000, 1, 2}), kSecondsPerDay);
}

TEST(TimeStampTest, AStoredStartIsNeverLateAndAStoredEndIsWithinHalfAStep) {
  // Midnight on 28 December 2026, in seconds from 2000: a float there, and the next one 64 s on. A 48-hour period is
  // started at moments across that step.
  constexpr double kStep = 64;
  constexpr double kBase = 851'731'200;
  constexpr double kPeriod = 48.0 * kSecondsPerHour;
  for (const double offset : {0.0, 0.4, 1.0, 31.0, 32.5, 33.0, 63.0, 63.9}) {
    const double now = kBase + offset;
    const double start = TimeStamp::ToStored(now);
    // Rounding to the nearest float would turn an offset of 33 into 64, a start 31 s in the
    // future, so a start must go down.
    EXPECT_LE(start, now) << offset;
    EXPECT_GT(start, now - kStep) << offset;
    EXPECT_NEAR(TimeStamp::Until(TimeStamp::ToStoredEnd(now + kPeriod), now), kPeriod, kStep / 2) << offset;
  }
}

TEST(VersionAppTest, ComparesPartsAsNumbers) {
  struct Case {
    const char* installed;
    const char* required;
    bool isOlder;
  };
  const TestLog log;
  // As text "1.10.0" would sort before "1.9.9". An installed "9.9" counts as older than any full
  // version asked for here, while a required version with a part missing or not a number asks for
  // nothing.
  for (const Case& c : {Case{"1.0.0", "", false}, Case{"1.9.9", "1.10.0", true}, Case{"1.10.0", "1.9.9", false},
                        Case{"1.2.3", "1.2.3", false}, Case{"9.9", "1.0.0", true}, Case{"1.0.0", "9.9", false},
                        Case{"1.0.0", "1.x.0", false}}) {
    EXPECT_EQ(VersionApp{c.required}.IsNewerThan(c.installed), c.isOlder) << c.installed << " " << c.required;
  }
}

}  // namespace
}  // namespace pan
