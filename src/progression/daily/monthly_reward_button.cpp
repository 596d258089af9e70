/*
 * Handles one day of the monthly calendar, where a tap either claims the day or shows what it
 * holds. Update and Claim work together through pressHidList: the press hides the list and notes
 * whether it was open, and Claim opens it only if it was not.
 */
#include "progression/daily/monthly_reward_button.h"

#include "core/rewards/reward_panel_controller.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "progression/daily/reward_tracks.h"

namespace pan {

REGISTER_COMPONENT(MonthlyRewardButton, Component);

void MonthlyRewardButton::Init(MonthlyRewardItem item) {
  rewards = std::move(item);
  for (const CookingReward& reward : rewards.items)
    rewardTooltipPrefab.Instantiate<MonthlyRewardTooltip>(*listReward)->Setup(reward);
}

void MonthlyRewardButton::Refresh() {
  openedObj->SetActive(MonthlyTrack::IsClaimed(day));
  notOpenedObj->SetActive(!MonthlyTrack::IsClaimed(day));
  highlight->SetActive(MonthlyTrack::CanClaim(day));
}

void MonthlyRewardButton::Claim() {
  if (!MonthlyTrack::CanClaim(day)) {
    tooltip->SetActive(!MonthlyTrack::IsClaimed(day) && !pressHidList && !rewards.items.empty());
    return;
  }
  MonthlyTrack::Claim(day);
  Refresh();
  // A day without rewards still counts as claimed, but there is nothing for the popup to show.
  if (rewards.items.empty()) return;
  RewardOffer offer;
  for (const CookingReward& reward : rewards.items) FileReward(offer, reward);
  RewardPanelController::instance->Init(std::move(offer));
}

void MonthlyRewardButton::Update() {
  if (!Input::PointerWentDown()) return;
  pressHidList = tooltip->IsActiveSelf();
  tooltip->SetActive(false);
}

}  // namespace pan
