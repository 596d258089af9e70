/*
 * Brings up the ad mediation, places the services template under the lasting root, then listens
 * for the end of the remote fetch.
 */
#include "services/services.h"

#include "core/remote/firebase_service_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "services/ads/max_initialization.h"
#include "services/ads/max_tracking.h"
#include "services/analytics/api_controller.h"
#include "services/consent/config_cmp_data_controller.h"

namespace pan {

void StartServices() {
  QBXMaxInitialization::InitMaxSDK();
  QBXMaxTracking::Initialize();
  QBXMaxInfo::SetMaxInfo();
  Template("Services").Instantiate(Scenes::Get().Lasting().Root());

  // The user property needs a completed fetch; the consent defaults load either way.
  FirebaseServiceController::instance->fetchEnded.Connect([] {
    if (FirebaseServiceController::instance->isCompleted) APIController::instance->SetUserProperty();
    ConfigCMPDataController::instance->LoadDefaultConfigCMPData();
  });
}

}  // namespace pan
