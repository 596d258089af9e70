#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/fields.h"
#include "engine/time/date_time.h"

namespace pan {

/// The names are part of the reminders' text keys.
enum class PushNotificationType {
  None,
  package,
  Energ,
  IceCream,
  DailyMorning,
  DailyNight,
  DailyLogin,
  Next12hour,
  Next24Hour,
  Next72hour,
  Next48hour,
};
ENUM_NAMES(PushNotificationType, None, package, Energ, IceCream, DailyMorning, DailyNight, DailyLogin, Next12hour,
           Next24Hour, Next72hour, Next48hour);

struct PlannedReminder {
  PushNotificationType type = PushNotificationType::None;
  /// Negative when its hour has begun already.
  int64_t delaySeconds = 0;

  bool operator==(const PlannedReminder&) const = default;
};

/// Six reminders at fixed hours over the next four days. The first of the `notices` (things that matter to this
/// player) that falls within half an hour of one takes its place, and is then used up.
std::vector<PlannedReminder> PlanReminders(DateTime localNow, std::vector<PlannedReminder> notices);

}  // namespace pan
