/// The dates of content and the clock texts of countdowns.
#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace pan {

class ToolHelper {
 public:
  /// Midnight at the start of "2024/3/5"; a time after a blank is ignored. The earliest date when it cannot be read.
  static DateTime ToDateTime(std::string_view datetime, char dateSpliter = '/');

  /// "hh:mm:ss". Whole days are dropped.
  static std::string GetTextTime(double sec);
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
