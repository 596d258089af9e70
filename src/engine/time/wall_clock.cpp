/*
 * Tells the date and time from the system clock or from a simulated start, adding the same shift
 * to either. Local times come from the zone offset at the moment asked about.
 */
#include "engine/time/wall_clock.h"

#include <chrono>
#include <ctime>

namespace pan {
namespace {

DateTime SystemNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count()};
}

}  // namespace

DateTime WallClock::UtcNow() {
  const WallClock& clock = Get();
  return (clock.start ? clock.start->Utc() : SystemNow()) + clock.shift;
}

DateTime WallClock::ToLocal(DateTime utc) { return utc + Get().OffsetAt(utc); }

DateTime WallClock::ToUtc(DateTime local) {
  // The first guess is only wrong when summer time begins or ends between the two readings.
  const DateTime guess = local - Get().OffsetAt(local);
  // Where the offset goes from +1 h to +2 h at 01:00 UTC, local 01:30 first reads as +2 h; the
  // guess, 23:30, has +1 h, which gives 00:30 UTC.
  return local - Get().OffsetAt(guess);
}

TimeSpan WallClock::ZoneOffset() { return Get().OffsetAt(UtcNow()); }

void WallClock::Update(double realSeconds) {
  // The system clock moves by itself; only a simulated one needs the frame's time.
  if (start) Skip(realSeconds);
}

TimeSpan WallClock::OffsetAt(DateTime utc) const {
  // A start without an offset counts as UTC.
  if (start) return start->offset.value_or(TimeSpan{});
  const auto seconds = static_cast<time_t>(utc.UnixSeconds());
  tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_gmtoff * kTicksPerSecond};
}

}  // namespace pan
