/*
 * Checks the reminder plan first as a calculation from a local hour and a list of notices, then
 * through the running game, where the planned titles are read back from its notification calls.
 */
#include "engine/scene/scenes.h"
#include "services/notifications/push_notification.h"
#include "services/notifications/reminder_plan.h"
#include "services_test.h"

namespace pan {
namespace {

using enum PushNotificationType;
constexpr int kHour = 3600;

TEST(ReminderPlanTest, SlotsMoveToTheNextDayAndEachNoticeReplacesAtMostOne) {
  using Plan = std::vector<PlannedReminder>;
  // Delays count from 13:00: 19 hours reaches 08:00 tomorrow, while 6 hours reaches 19:00 today,
  // because that slot is still ahead.
  EXPECT_EQ(PlanReminders({2026, 3, 1, 13}, {}), (Plan{{DailyMorning, 19 * kHour},
                                                       {DailyLogin, 23 * kHour},
                                                       {DailyNight, 6 * kHour},
                                                       {Next12hour, 43 * kHour},
                                                       {Next24Hour, 71 * kHour},
                                                       {Next48hour, 91 * kHour}}));

  // Seen from 07:00, the morning slot is one hour ahead and the noon slot five. A notice 1799
  // seconds after a slot takes its place, one 1800 seconds after does not.
  const Plan notices{{package, kHour + 1799}, {Energ, kHour}, {IceCream, 5 * kHour + 1800}};
  const Plan plan = PlanReminders({2026, 3, 1, 7}, notices);
  EXPECT_EQ(Plan(plan.begin(), plan.begin() + 2), (Plan{{package, kHour + 1799}, {DailyLogin, 5 * kHour}}));
}

using NotificationsTest = ServicesTest;

TEST_F(NotificationsTest, RemindersArePlannedOnceARunWithoutThoseAlreadyPast) {
  Launch({.clock = "2026-03-01T09:40:00Z"});
  DataController::instance->SetEnergy(0);
  // The second call in the same run must add nothing: six titles, not twelve.
  for (int time = 0; time < 2; ++time) FindComponent<PushNotification>()->SetUpNotification();
  const std::vector<std::string> titles = Calls("notifications", "title");
  ASSERT_EQ(titles.size(), 6);
  EXPECT_EQ(titles[1], "Full of energy!");

  Launch({.clock = "2026-03-01T08:30:00Z"});
  FindComponent<PushNotification>()->SetUpNotification();
  EXPECT_EQ(Calls("notifications", "title").size(), 5);
}

}  // namespace
}  // namespace pan
