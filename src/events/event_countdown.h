/// How the live events write the time that is left. One formatter, so that every event's clock counts the same way
/// and none goes below zero. Each text begins with a blank, as the labels of the event buttons expect.
#pragma once

#include <string>

namespace pan {

enum class EventCountdownStyle {
  /// " 01d01h", under a day " 01h01m", under an hour " 01m01s".
  Compact,
  /// " 01d 01h", " 01h 01m", " 01m 01s".
  Spaced,
  /// " 01d01h01m", " 01h01m01s", " 01m01s".
  ThreePart,
  /// " 01:01" under an hour, else " 26:01:01": the hours are not split into days.
  Colon,
  /// " 01m 01s" under an hour, else " 26h 01m".
  SpacedHours,
  /// Always " 26:01:01".
  Clock,
};

/// Parts are truncated, not rounded; a time below 0 reads as 0.
std::string EventCountdown(double secondsLeft, EventCountdownStyle style);

}  // namespace pan
