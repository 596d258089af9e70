/// The dates of content and the clock texts of countdowns.
#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace pan {

class Animator;

/// Reads the dates that content gives as text, and writes a countdown as a clock.
class ToolHelper {
 public:
  /// Midnight at the start of "2024/3/5"; a time after a blank is ignored. The earliest date when it cannot be read.
  static DateTime ToDateTime(std::string_view datetime, char dateSpliter = '/');

  /// "hh:mm:ss". Whole days are dropped.
  static std::string GetTextTime(double sec);

  /// Plays a clip on the first track. `cleartrack` stops the other tracks, and `resetslot` starts from the rest pose.
  static void SetAnim(Animator& ske, std::string_view name, bool loop, bool cleartrack = false, bool resetslot = false);
};

/// Whole local days: open from midnight on `start`, closed from midnight on `end`.
struct DateWindow {
  DateTime start;
  DateTime end;

  static DateWindow Parse(std::string_view firstDay, std::string_view closingDay) {
    return {ToolHelper::ToDateTime(firstDay), ToolHelper::ToDateTime(closingDay)};
  }

  bool Contains(DateTime time) const { return time >= start && time < end; }
  bool IsOpenNow() const;
};

}  // namespace pan
