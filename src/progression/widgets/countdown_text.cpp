/*
 * Splits a number of seconds into hours, minutes and seconds and writes them in the chosen style.
 */
#include "progression/widgets/countdown_text.h"

#include <fmt/format.h>

#include "core/time/time_stamp.h"

namespace pan {

std::string CountdownText(int seconds, CountdownStyle style) {
  const int left = std::max(seconds, 0);
  const int hours = left / kSecondsPerHour;
  const int minutes = left % kSecondsPerHour / kSecondsPerMinute;
  const int rest = left % kSecondsPerMinute;
  switch (style) {
    case CountdownStyle::Clock: return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
    // Takes the minutes from the whole time, not from `minutes`: 4509 seconds give "75:09" here
    // and "01:15:09" as a clock.
    case CountdownStyle::Minutes: return fmt::format("{:02}:{:02}", left / kSecondsPerMinute, rest);
    case CountdownStyle::Words: return fmt::format("{}h {}m {}s", hours, minutes, rest);
    case CountdownStyle::HoursMinutes: return fmt::format("{:02}h{:02}'", hours, minutes);
  }
  return {};
}

}  // namespace pan
