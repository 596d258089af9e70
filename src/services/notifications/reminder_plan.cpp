/*
 * Computes the delay to each of six fixed slots and lets a nearby notice take a slot's place. The
 * result keeps the order of kSlots and has one entry per slot; notices that match none are
 * dropped.
 */
#include "services/notifications/reminder_plan.h"

namespace pan {
namespace {

constexpr double kCloseEnoughSeconds = 1800;

struct Slot {
  PushNotificationType type;
  int hour;
  /// One more once today's `hour` is over.
  int daysAhead;
};

constexpr std::array<Slot, 6> kSlots{{
    {.type = PushNotificationType::DailyMorning, .hour = 8, .daysAhead = 0},
    {.type = PushNotificationType::DailyLogin, .hour = 12, .daysAhead = 0},
    {.type = PushNotificationType::DailyNight, .hour = 19, .daysAhead = 0},
    {.type = PushNotificationType::Next12hour, .hour = 8, .daysAhead = 1},
    {.type = PushNotificationType::Next24Hour, .hour = 12, .daysAhead = 2},
    {.type = PushNotificationType::Next48hour, .hour = 8, .daysAhead = 3},
}};

}  // namespace

std::vector<PlannedReminder> PlanReminders(DateTime localNow, std::vector<PlannedReminder> notices) {
  std::vector<PlannedReminder> plan;
  for (const Slot& slot : kSlots) {
    // At 10:00 the 8 o'clock slot moves to tomorrow, 79200 seconds away, while the 12 o'clock slot
    // stays today, 7200 seconds away. Next12hour then lands on the day after tomorrow.
    const int days = slot.daysAhead + (localNow.Hour() > slot.hour ? 1 : 0);
    const double delay = (localNow.Date().AddDays(days).AddHours(slot.hour) - localNow).TotalSeconds();
    // For a delay of 7200, notices from 5401 to 8999 seconds match; the first in the list wins,
    // not the nearest.
    const auto notice = std::ranges::find_if(notices, [&](const PlannedReminder& candidate) {
      return std::abs(static_cast<double>(candidate.delaySeconds) - delay) < kCloseEnoughSeconds;
    });
    if (notice == notices.end()) {
      plan.push_back({slot.type, static_cast<int64_t>(delay)});
    } else {
      plan.push_back(*notice);
      // Erased so that a later slot cannot show the same notice again.
      notices.erase(notice);
    }
  }
  return plan;
}

}  // namespace pan
