/*
 * Turns a number of seconds into a countdown's label text: it cuts them to whole seconds, splits
 * them once into days, hours, minutes and seconds, and lets the style choose the parts to print.
 */
#include "events/event_countdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/time/time_stamp.h"

namespace pan {

std::string EventCountdown(double secondsLeft, EventCountdownStyle style) {
  const long long left = static_cast<long long>(std::max(secondsLeft, 0.0));
  const long long days = left / kSecondsPerDay;
  // Total hours, not the hours of the day: 93661 seconds give 1 day, 26 hours, 1 minute and 1
  // second. The styles that print days take hours % 24, here 1; the others print 26.
  const long long hours = left / kSecondsPerHour;
  const long long minutes = left / kSecondsPerMinute % 60;
  const long long seconds = left % kSecondsPerMinute;
  switch (style) {
    case EventCountdownStyle::Compact:
    case EventCountdownStyle::Spaced: {
      const char* gap = style == EventCountdownStyle::Spaced ? " " : "";
      if (days >= 1) return fmt::format(" {:02}d{}{:02}h", days, gap, hours % 24);
      if (hours >= 1) return fmt::format(" {:02}h{}{:02}m", hours, gap, minutes);
      return fmt::format(" {:02}m{}{:02}s", minutes, gap, seconds);
    }
    case EventCountdownStyle::ThreePart:
      if (days >= 1) return fmt::format(" {:02}d{:02}h{:02}m", days, hours % 24, minutes);
      if (hours >= 1) return fmt::format(" {:02}h{:02}m{:02}s", hours, minutes, seconds);
      return fmt::format(" {:02}m{:02}s", minutes, seconds);
    case EventCountdownStyle::Colon:
      if (hours >= 1) return fmt::format(" {:02}:{:02}:{:02}", hours, minutes, seconds);
      return fmt::format(" {:02}:{:02}", minutes, seconds);
    case EventCountdownStyle::SpacedHours:
      if (hours >= 1) return fmt::format(" {:02}h {:02}m", hours, minutes);
      return fmt::format(" {:02}m {:02}s", minutes, seconds);
    case EventCountdownStyle::Clock: return fmt::format(" {:02}:{:02}:{:02}", hours, minutes, seconds);
  }
  // Each style returns above, so only a value outside the enumeration gets here.
  return {};
}

}  // namespace pan
