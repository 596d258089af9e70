/*
 * Splits a number of seconds into clock fields for the offers' texts, measures the time to local
 * midnight and holds back taps that follow too quickly.
 */
#include "shop/offer_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/time/time_stamp.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

constexpr double kDebounceSeconds = 0.5;

struct Clock3 {
  long hours;
  long minutes;
  long seconds;
};

// Hours don't wrap into days: 90000 seconds give 25 hours. Fractions are dropped, so 3905.9 gives
// 1, 5 and 5.
Clock3 Split(double seconds) {
  const auto whole = static_cast<long>(std::floor(std::max(0.0, seconds)));
  return {whole / kSecondsPerHour, whole / kSecondsPerMinute % 60, whole % 60};
}

}  // namespace

std::string ShortClock(double seconds) {
  const Clock3 c = Split(seconds);
  return c.hours > 0 ? fmt::format("{}h {}m ", c.hours, c.minutes) : fmt::format("{}m {}s", c.minutes, c.seconds);
}

std::string BlankClock(double seconds) {
  const Clock3 c = Split(seconds);
  return c.hours > 0 ? fmt::format(" {:02}:{:02}:{:02}", c.hours, c.minutes, c.seconds)
                     : fmt::format(" {:02}:{:02}", c.minutes, c.seconds);
}

std::string LongClock(double seconds) {
  const Clock3 c = Split(seconds);
  return c.hours > 0 ? fmt::format("{}h {}m {}s", c.hours, c.minutes, c.seconds)
                     : fmt::format("{}m {}s", c.minutes, c.seconds);
}

double SecondsToLocalMidnight() {
  const DateTime now = WallClock::LocalNow();
  return (now.Date().AddDays(1) - now).TotalSeconds();
}

bool TapDebounce::Accept() {
  const double now = Time::Now(Clock::Game);
  // A negative lastTap means no tap yet. Refused taps don't restart the wait: of taps at 0, 0.3
  // and 0.5 seconds, the first and third pass.
  if (lastTap >= 0 && now - lastTap < kDebounceSeconds) return false;
  lastTap = now;
  return true;
}

}  // namespace pan
