/*
 * Loads each pass's settings from the remote content and decides whether a player's period, or the
 * hearts' event, is on.
 */
#include "events/passes/pass_data_controllers.h"

#include "core/remote/firebase_service_controller.h"
#include "core/time/time_stamp.h"

namespace pan {

using Content = FirebaseServiceController;

// The comparison is strict, so the period is already over at the very second stored in hash.
bool Pass::IsPeriodRunning() const {
  return hasShow.Get() == 1 && doneEvent.Get() == 0 && TimeStamp::LocalNow() < static_cast<double>(hash.Get());
}

void EventPassDataController::LoadDefaultEventPassData() {
  LoadSettings(Content::GetEventPassData());
  Log::Info("{}", settings.active);
}

void ChristmasNightDataController::LoadDefaultChristmasNightData() { LoadSettings(Content::GetChristmasNightData()); }

void EasterDayPassDataController::LoadDefaultEasterDayPassData() { LoadSettings(Content::GetEasterDayPassData()); }

void CollectHeartDataController::LoadDefaultCollectHeartData() { LoadSettings(Content::GetCollectHeartData()); }

bool CollectHeartDataController::GetActiveEvent() const {
  const ChristmasNightDataController& christmas = *ChristmasNightDataController::instance;
  // Both Christmas tests are needed, as a player's own period can outlast the event.
  return LiveEvent::GetActiveEvent() && !christmas.GetActiveEvent() && !christmas.IsPeriodRunning();
}

}  // namespace pan
