/// How the upgrade, energy, quest and truck panels write a time. One place, so that every clock of theirs counts the
/// same way and none goes below zero.
#pragma once

#include <string>

namespace pan {

enum class CountdownStyle {
  /// "27:04:09": the hours go beyond 23.
  Clock,
  /// "75:09": the minutes go beyond 59.
  Minutes,
  /// "11h 4m 9s".
  Words,
  /// "03h45'": a length of time, to the minute.
  HoursMinutes,
};

/// Seconds below 0 read as 0.
std::string CountdownText(int seconds, CountdownStyle style);

}  // namespace pan
