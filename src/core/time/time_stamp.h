/// Times as the save and the preferences keep them, and the lengths of a minute, hour, day and week in seconds.
#pragma once

#include "engine/time/date_time.h"

namespace pan {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;
constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;

/// Saves and preferences keep times as seconds since the start of 2000. A stamp knows no zone: the save's are UTC, and
/// each feature says which its own are.
class TimeStamp {
 public:
  static double UtcNow();
  static double LocalNow();
  static double ConvertToUnixTime(DateTime time);
  static DateTime ConvertFromUnixTime(double timeStamp);

  /// The whole seconds since a UTC stamp; 0 for one in the future.
  static int SecondsSince(double utcStamp);

  static int GetDays(float totalSeconds);
  /// All of them, not just those within the day.
  static int GetHours(float totalSeconds);
  static int GetMinutes(float totalSeconds);
  static int GetSeconds(float totalSeconds);
};

}  // namespace pan
