/*
 * Offers a rewarded video for a random handful of rubies, with a cooldown between videos. Refresh
 * and the Countdown routine both read that cooldown afresh and set the button and the text from
 * it. A tap is tested again before the video is shown; once the reward is earned, OnEarnReward
 * draws the amount, promises it, starts the cooldown and defers the popup.
 */
#include "shop/shop_video_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/time/countdown_tick.h"
#include "core/time/tool_helper.h"
#include "engine/base/random.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "services/ads/ads_controller.h"
#include "services/ads/ads_interface.h"
#include "services/analytics/api_controller.h"
#include "services/rewards/video_cooldown.h"
#include "shop/shop_controller.h"

namespace pan {

REGISTER_COMPONENT(ShopVideoController, Component);

namespace {

constexpr int kFewestRubies = 2;
constexpr int kMostRubies = 4;

}  // namespace

void ShopVideoController::Start() {
  hasStarted = true;
  UIController::instance->menu.videoCooldownStarted.Connect(*this, [this] { Refresh(); });
  Refresh();
}

// A tab switch hides the tile and ends its countdown: what passed meanwhile is taken from the stamp.
void ShopVideoController::OnEnable() {
  // Until Start has run this does nothing, since Start connects the menu's signal and makes the
  // first refresh itself.
  if (hasStarted) Refresh();
}

bool ShopVideoController::CanWatch() const {
  AdsController& ads = *AdsController::instance;
  return ads.IsRewardVideoAdsReady() && ads.CanShowAds(adsName);
}

void ShopVideoController::Refresh() {
  duration = RefreshVideoCooldown();
  const bool canWatch = CanWatch();
  watchBtn->SetInteractable(canWatch && duration < 1);
  if (duration < 1) {
    if (!canWatch) return;
    // Logged only when the tile is truly on offer: the cooldown is over and a video can be shown.
    APIController::instance->LogEventShowAds(adsName);
    statusText->SetText(Tr("shop_watch_video"));
  }
  // Stopping first keeps a single countdown alive, however often Refresh is called.
  StopAllRoutines();
  StartRoutine(Countdown());
}

Routine ShopVideoController::Countdown() {
  for (;;) {
    duration = RefreshVideoCooldown();
    if (duration <= 0) {
      // The quota may have run out while the tile waited.
      watchBtn->SetInteractable(CanWatch());
      statusText->SetText(Tr("shop_watch_video"));
    } else {
      watchBtn->SetInteractable(false);
      statusText->SetText(ToolHelper::GetTextTime(duration));
    }
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void ShopVideoController::OnClickClaim() {
  // The button's state can be as old as the countdown's last pass, so both conditions are tested
  // again at the tap.
  if (RefreshVideoCooldown() > 0 || !CanWatch()) return;
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &ShopVideoController::OnEarnReward),
                                           WhileAlive(*this, &ShopVideoController::OnCloseAds), "Shop");
}

void ShopVideoController::OnEarnReward() {
  // The upper bound is exclusive, hence the + 1: the draw gives 2, 3 or 4.
  rewardRubyAmount = Random::Game().Int(kFewestRubies, kMostRubies + 1);
  const RewardOffer offer{.rubyAmount = rewardRubyAmount, .canDouble = true, .adsName = "x2Ruby"};
  // Promised with the cooldown that the video starts, so that a game ended before the popup opens still pays it.
  RewardPanelController::instance->Promise(offer);
  ResetTime();
  APIController::instance->LogEventViewAds(adsName);
  AdsController::instance->OnWatchAdsCompleted(adsName);
  // The offer is captured by value, because the local is gone when the deferred call runs.
  After(0, [offer] {
    RewardPanelController::instance->Init(offer);
    if (ShopController::instance) ShopController::instance->OnHide();
  });
}

void ShopVideoController::ResetTime() {
  // The cooldown starts before the countdown is restarted, so the new routine's first pass reads
  // the new wait.
  StartVideoCooldown(AdsController::instance->GetAdsSettingByName(adsName).adsCooldown);
  DataController::instance->SaveData(true);
  StopAllRoutines();
  StartRoutine(Countdown());
}

}  // namespace pan
