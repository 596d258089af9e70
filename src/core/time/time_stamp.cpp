#include "core/time/time_stamp.h"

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

int TimeStamp::GetDays(float totalSeconds) { return SaturatingInt(totalSeconds) / kSecondsPerDay; }

int TimeStamp::GetHours(float totalSeconds) { return SaturatingInt(totalSeconds) / kSecondsPerHour; }

int TimeStamp::GetMinutes(float totalSeconds) {
  return SaturatingInt(totalSeconds) % kSecondsPerHour / kSecondsPerMinute;
}

int TimeStamp::GetSeconds(float totalSeconds) { return SaturatingInt(totalSeconds) % kSecondsPerMinute; }

}  // namespace pan
