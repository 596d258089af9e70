#include "core/time/countdown_tick.h"

#include "core/time/time_stamp.h"

namespace pan {
namespace {

/// Lands a redraw after the turn of the second rather than on it.
constexpr double kPastTheSecond = 0.002;

}  // namespace

double CountdownTick::ToNextWallSecond() {
  const double now = TimeStamp::UtcNow();
  return std::ceil(now) - now + kPastTheSecond;
}

}  // namespace pan
