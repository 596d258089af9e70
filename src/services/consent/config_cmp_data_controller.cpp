/*
 * Parses the remote consent configuration and marks the loading as finished, whatever came of it.
 */
#include "services/consent/config_cmp_data_controller.h"

#include "core/remote/firebase_service_controller.h"
#include "engine/data/record.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ConfigCMPDataController, Component);

void ConfigCMPDataController::LoadDefaultConfigCMPData() {
  const std::string text = FirebaseServiceController::GetRemoteCMP().ReadText();
  std::string problem;
  configCMPData = TryFromJson<ConfigCMPData>(text, &problem);
  // An empty text leaves no data either, but passes without a warning.
  if (!configCMPData && !text.empty()) Log::Warning("Remote_CMP: {}", problem);
  // Set after a failure too, so readers must also check that configCMPData holds a value.
  IsLoadComplete = true;
}

}  // namespace pan
