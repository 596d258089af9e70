/*
 * Turns dates into seconds since the start of 2000 and back, and splits lengths of time into clock
 * parts. Stamps are computed in double; the float forms are for storage, and `ToStored` and
 * `Since` deal with the coarse steps that a float takes at this size.
 */
#include "core/time/time_stamp.h"

#include <cmath>
#include <limits>

#include "core/saturating.h"
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

DateTime Epoch() { return {2000, 1, 1}; }

}  // namespace

double TimeStamp::UtcNow() { return ConvertToUnixTime(WallClock::UtcNow()); }

double TimeStamp::LocalNow() { return ConvertToUnixTime(WallClock::LocalNow()); }

double TimeStamp::ConvertToUnixTime(DateTime time) { return (time - Epoch()).TotalSeconds(); }

DateTime TimeStamp::ConvertFromUnixTime(double timeStamp) { return Epoch().AddSeconds(timeStamp); }

int TimeStamp::SecondsSince(double utcStamp) { return std::max(SaturatingInt(UtcNow() - utcStamp), 0); }

float TimeStamp::ToStored(double stamp) {
  const auto stored = static_cast<float>(stamp);
  // Floats near 800,000,000 lie 64 apart. A stamp of 800,000,050 would round up to 800,000,064, so
  // it is moved one float down, to 800,000,000.
  return static_cast<double>(stored) > stamp ? std::nextafter(stored, -std::numeric_limits<float>::infinity()) : stored;
}

double TimeStamp::Since(float stamp, double now) {
  const double since = now - static_cast<double>(stamp);
  const double halfStep = (std::nextafter(stamp, std::numeric_limits<float>::infinity()) - stamp) / 2.0;
  // With a step of 64, a stamp up to 32 seconds ahead of `now` counts as 0, while one 40 seconds
  // ahead still gives -40.
  return since < 0 && since >= -halfStep ? 0 : since;
}

int TimeStamp::GetDays(float totalSeconds) { return SaturatingInt(totalSeconds) / kSecondsPerDay; }

int TimeStamp::GetHours(float totalSeconds) { return SaturatingInt(totalSeconds) / kSecondsPerHour; }

int TimeStamp::GetMinutes(float totalSeconds) {
  // For 3,725 seconds the remainder after whole hours is 125, which gives 2 minutes; `GetSeconds`
  // gives the 5 left over.
  return SaturatingInt(totalSeconds) % kSecondsPerHour / kSecondsPerMinute;
}

int TimeStamp::GetSeconds(float totalSeconds) { return SaturatingInt(totalSeconds) % kSecondsPerMinute; }

}  // namespace pan
