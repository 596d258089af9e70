/*
 * Runs the daily track on which each watched video pays the next cell. Preferences hold the day,
 * the page and the cells paid, and OnStart reads them after any daily reset. A claim shows a
 * video; OnEarnReward merely notes that it was watched, and OnCloseAds pays, moves the track on
 * and starts the cooldown. Countdown keeps the button and the time label in step with that
 * cooldown.
 */
#include "services/rewards/ads_reward_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/time/countdown_tick.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/button.h"
#include "services/ads/ads_controller.h"
#include "services/rewards/ads_reward_btn_controller.h"
#include "services/rewards/free_ruby_video_rewards.h"
#include "services/rewards/video_cooldown.h"

namespace pan {
namespace {

/// The local day of the year on which the track was last opened.
const IntPref kDay{"ads_reward_day"};
const IntPref kPage{"ads_reward_progress"};
const IntPref kCellsPaid{"received_ads_progress"};

constexpr int kPages = AdsRewards::kPages;
constexpr Vec2 kBarPerCell{216, 25};
constexpr double kPayoutDelay = 0.2;

void StartOverOnANewDay() {
  const int today = WallClock::LocalNow().DayOfYear();
  // Any other day number, lower ones included, resets the track, so the new year needs no special
  // case.
  if (kDay.Get() == today) return;
  kDay.Set(today);
  kPage.Set(0);
  kCellsPaid.Set(0);
}

}  // namespace

REGISTER_COMPONENT(AdsRewardController, UIView);

void AdsRewardController::OnStart() {
  StartOverOnANewDay();
  // The stored page may equal kPages after the last page is finished, and the remainder brings it
  // back to the first. A negative value counts as zero.
  adsRewardProgress = std::max(kPage.Get(), 0) % kPages;
  GetAdsDataByProgress(adsRewardProgress);
  RestartCountdown();
  SetupData();
}

void AdsRewardController::GetAdsDataByProgress(int page) {
  const std::vector<CookingReward>& all = DataController::instance->adsRewardData.AdsReward;
  // Page 1 skips the first kCellsPerPage rewards. Past the end of a short list the views give
  // fewer entries or none.
  for (const CookingReward& reward : all | std::views::drop(page * kCellsPerPage) | std::views::take(kCellsPerPage)) {
    cookingRewards.push_back(reward);
  }
}

void AdsRewardController::SetupData() {
  // The upper bound keeps the index valid for the at() calls on AdsRewardPanel, here and in
  // OnCloseAds.
  receivedAdsProgress = std::clamp(kCellsPaid.Get(), 0, kCellsPerPage - 1);
  // Three paid cells make the bar 648 wide.
  progress->node.SetSize({receivedAdsProgress * kBarPerCell.x, kBarPerCell.y});
  progress->node.SetActive(receivedAdsProgress > 0);
  for (const Ref<Node>& mark : nextMarks)
    mark->SetPosition(mark->position.WithX(AdsRewardPanel.at(receivedAdsProgress)->node.position.x));
  // Both limits matter, since the last page may hold fewer rewards than there are cells.
  for (int cell = 0; cell < kCellsPerPage && cell < std::ssize(cookingRewards); ++cell) {
    AdsRewardPanel[cell]->Init(cookingRewards[cell].ItemID, cookingRewards[cell].Quantity, cell < receivedAdsProgress);
  }
}

void AdsRewardController::RestartCountdown() {
  // Stops the running countdown first, so that two never update the same label.
  StopAllRoutines();
  StartRoutine(Countdown());
}

Routine AdsRewardController::Countdown() {
  for (;;) {
    const int left = RefreshVideoCooldown();
    if (const auto menuButton = FindComponent<FreeRubyVideoRewards>()) menuButton->RewardCheck();
    timeLeftGo->SetActive(left > 0);
    watchBtn->SetInteractable(left == 0);
    // The routine ends at zero, so a new cooldown needs RestartCountdown.
    if (left == 0) co_return;
    // 3725 seconds read 01:02:05.
    rewardTimeText->SetText(fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour,
                                        left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute));
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void AdsRewardController::OnClickClaim() {
  if (DataController::instance->VideoRewardDuration() > 0) return;
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &AdsRewardController::OnEarnReward),
                                           WhileAlive(*this, &AdsRewardController::OnCloseAds), "");
}

void AdsRewardController::OnEarnReward() {
  isWatchedAds = true;
  SetupData();
}

void AdsRewardController::OnCloseAds() {
  // A video closed without its reward changes nothing. Clearing the flag also keeps a second close
  // from paying again.
  if (!std::exchange(isWatchedAds, false)) return;
  // The cell is promised, and the track moves on, with the cooldown that the video starts: a game ended before the
  // popup opens still pays it, and the next video pays the next cell.
  const RewardOffer offer = AdsRewardPanel.at(receivedAdsProgress)->Reward();
  RewardPanelController::instance->Promise(offer);
  // Paying the last cell wraps the count to zero, which is the sign to store the next page. The
  // view itself keeps its current page until OnStart reads the new one.
  kCellsPaid.Set((receivedAdsProgress + 1) % kCellsPerPage);
  if (kCellsPaid.Get() == 0) kPage.Set(adsRewardProgress + 1);
  StartVideoCooldown(AdsController::instance->GetAdsSettingByName(adsName).adsCooldown);
  // Comes after StartVideoCooldown, so that the countdown's first pass reads the new cooldown.
  RestartCountdown();
  OnHide();
  AdsController::instance->OnWatchAdsCompleted(adsName);
  // The offer is captured by value and the lambda uses nothing of this view, which is hidden by
  // then.
  After(kPayoutDelay, [offer] {
    RewardPanelController::instance->Init(offer);
    UIController::instance->menu.videoTrackPaid.Emit();
  });
  UIController::instance->menu.videoCooldownStarted.Emit();
}

}  // namespace pan
