/*
 * Gates the menu button on progress in Start, then polls the shared cooldown every second, which
 * both counts it down and sets the badge.
 */
#include "services/rewards/free_ruby_video_rewards.h"

#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "services/rewards/video_cooldown.h"

namespace pan {

REGISTER_COMPONENT(FreeRubyVideoRewards, Component);

void FreeRubyVideoRewards::Start() {
  node.SetActive(DataController::instance->GetLevelState(1, 3) > 0);
  RewardCheck();
  Scheduler::Every(*this, 1, std::bind_front(&FreeRubyVideoRewards::RewardCheck, this), Clock::Real);
}

void FreeRubyVideoRewards::RewardCheck() { notification->SetActive(RefreshVideoCooldown() == 0); }

void FreeRubyVideoRewards::OnClickShowAdsPanel() {
  // With no CanvasCamera node in reach, the panel goes under the scene's root.
  const Ref<Node> cameraCanvas = FindNode("CanvasCamera");
  adsRewardPanel.Instantiate(cameraCanvas ? *cameraCanvas : node.SceneRoot());
}

}  // namespace pan
