/*
 * Asks for the player's classification once, in Start, and otherwise leaves the node as it was.
 */
#include "services/rewards/no_ads_noti.h"

#include "core/player/player_classify_controller.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(NoAdsNoti, Component);

void NoAdsNoti::Start() {
  if (PlayerClassifyController::instance->IsPassRemoveAdsRequirement()) node.SetActive(false);
}

}  // namespace pan
