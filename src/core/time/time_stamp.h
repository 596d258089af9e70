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

  /// A stamp as a float preference keeps it. A float holds the stamps of these years only to a minute or so, so it is
  /// rounded down: what begins at the stamp has begun, and a countdown taken from it moves from its first frame.
  static float ToStored(double stamp);
  /// A stamp that ends something (a period, a window, a cooldown) as a float preference keeps it: rounded to the
  /// nearest float, so that a period is as long as it should be to within half a step rather than up to a whole step
  /// short, which for a stamp of these years is a minute.
  static float ToStoredEnd(double stamp) { return static_cast<float>(stamp); }
  /// The seconds from `now` to a stamp that a float preference kept. Taken in double: a float cannot hold now to the
  /// second, and a difference of two rounded stamps moves in jumps of a minute.
  static double Until(float stamp, double now) { return static_cast<double>(stamp) - now; }
  /// The seconds from a stamp that a float preference kept to `now`, in double for the same reason. A stamp kept by
  /// an older build was rounded to the nearest float and may stand up to half a step after its moment: that is now.
  static double Since(float stamp, double now);

  static int GetDays(float totalSeconds);
  /// All of them, not just those within the day.
  static int GetHours(float totalSeconds);
  static int GetMinutes(float totalSeconds);
  static int GetSeconds(float totalSeconds);
};

}  // namespace pan
