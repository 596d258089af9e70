#include "services/rewards/free_reward_panels.h"

#include "engine/base/random.h"
#include "engine/data/preferences.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(FreeRewardPanel, UIView);
REGISTER_COMPONENT(FreeCoinPanelController, FreeRewardPanel);
REGISTER_COMPONENT(FreeRubyPanelController, FreeRewardPanel);

void FreeRubyPanelController::Init() { Offer(Random::Game().Int(3, 6)); }

void FreeRewardPanel::Offer(int rewardAmount) {
  APIController::instance->LogEventShowAds(adsName);
  reward.*kind.currency = rewardAmount;
  amountText->SetText(fmt::format("+{}", rewardAmount));
  Open();
}

void FreeRewardPanel::OnClickClaim() {
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &FreeRewardPanel::OnEarnReward), {}, kind.location);
  videoRewardBtn->SetInteractable(false);
}

void FreeRewardPanel::OnEarnReward() {
  // The video is watched: a game that ends before the popup opens pays the reward as it exits, or at the next launch.
  // Promised first, so that the count of videos watched never reaches the disk without it; the payouts are counted
  // with the promise, so that one paid at a later launch counts as one paid at once.
  RewardPanelController::instance->Promise(reward);
  IntPref(kind.counterKey).Add(1);
  APIController::instance->LogEventViewAds(adsName);
  AdsController::instance->OnWatchAdsCompleted(adsName);
  After(kCloseDelay, [this] { RewardPanelController::instance->Init(reward); });
  Close();
}

}  // namespace pan
