#include "events/passes/pass_data_controllers.h"

#include "core/remote/firebase_service_controller.h"

namespace pan {

using Content = FirebaseServiceController;

void EventPassDataController::LoadDefaultEventPassData() {
  LoadSettings(Content::GetEventPassData());
  Log::Info("{}", settings.active);
}

void ChristmasNightDataController::LoadDefaultChristmasNightData() { LoadSettings(Content::GetChristmasNightData()); }

void EasterDayPassDataController::LoadDefaultEasterDayPassData() { LoadSettings(Content::GetEasterDayPassData()); }

void CollectHeartDataController::LoadDefaultCollectHeartData() { LoadSettings(Content::GetCollectHeartData()); }

}  // namespace pan
