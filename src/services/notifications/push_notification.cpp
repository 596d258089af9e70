/*
 * Turns the player's state into local reminders and hands them to the device. The plan is made
 * when the player's data is prepared, or on quitting if that never happened; hasInit lets just the
 * first of the two through. ContextualNotices collects what matters to this player, PlanReminders
 * fits it into the fixed hours, and Compose adds the texts. Push messages are only logged.
 */
#include "services/notifications/push_notification.h"

#include "core/content/item_ids.h"
#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "engine/data/text.h"
#include "engine/scene/registry.h"
#include "engine/time/wall_clock.h"
#include "platform/notifications.h"
#include "platform/push_messaging.h"
#include "services/notifications/reminder_plan.h"

namespace pan {
namespace {

constexpr int kStarterPackSeconds = 3 * kSecondsPerDay;
constexpr int kLowEnergy = 2;
constexpr int kSecondsPerEnergy = 1800;
constexpr Color kSmallIconColor{0, 0.6f, 1, 1};

/// What is coming up for this player, the most important first.
std::vector<PlannedReminder> ContextualNotices() {
  DataController& data = *DataController::instance;
  // A player who quits from the start screen has no data yet.
  if (!data.IsLoaded()) return {};

  std::vector<PlannedReminder> notices;
  // One day after the stored start, 172800 of the 259200 seconds are left. At zero or below the
  // offer is over and gets no notice.
  const double offerLeft = kStarterPackSeconds - TimeStamp::Since(prefs::kStarterPack.Get(), TimeStamp::UtcNow());
  if (data.GetLevelState(1, 7) >= 1 && prefs::kHasBuyStarterPack.Get() == 0 && offerLeft > 0) {
    notices.push_back({PushNotificationType::package, TimeSpan::FromSeconds(offerLeft).ticks / kTicksPerSecond});
  }
  if (data.Energy() <= kLowEnergy) {
    // Half an hour for each point below the starting maximum: three missing points give 5400
    // seconds. The 64-bit operand keeps the product in the type of delaySeconds.
    notices.push_back({PushNotificationType::Energ, (int64_t{kStartingMaxEnergy} - data.Energy()) * kSecondsPerEnergy});
  }
  if (data.IsItemUnlocked(ItemId::kIceCream)) {
    notices.push_back({PushNotificationType::IceCream, data.IceCreamDuration()});
  }
  return notices;
}

Reminder Compose(const PlannedReminder& planned) {
  // Energ, for example, reads the texts PushNotificationType_Energ_title and
  // PushNotificationType_Energ_des, so renaming an enum value also changes its text keys.
  const std::string key = fmt::format("PushNotificationType_{}", EnumName(planned.type));
  return {.delaySeconds = planned.delaySeconds,
          .title = Tr(key + "_title").Plain(),
          .body = Tr(key + "_des").Plain(),
          .smallIconColor = kSmallIconColor,
          .smallIcon = "message"};
}

}  // namespace

REGISTER_COMPONENT(PushNotification, Component);

void PushNotification::Start() {
  DataController::instance->onPrepared.Connect(*this, [this] { SetUpNotification(); });

  // Both handlers are connected before Register, so that they are in place for whatever it sets
  // off.
  PushMessaging& messaging = PushMessaging::Get();
  messaging.tokenReceived.Connect(*this, [](const std::string&) { Log::Info("Received Reg Token:"); });
  messaging.messageReceived.Connect(
      *this, [](const std::string& sender) { Log::Info("Received a new Message from:{}", sender); });
  messaging.Register();
}

void PushNotification::SetUpNotification() {
  if (std::exchange(hasInit, true)) return;
  Notifications::Get().CancelAll();
  for (const PlannedReminder& planned : PlanReminders(WallClock::LocalNow(), ContextualNotices())) {
    Notifications::Get().Schedule(Compose(planned));
  }
}

}  // namespace pan
