/*
 * Shows one day of the weekly calendar. Init takes the day's reward, Refresh draws how the day
 * stands on WeeklyTrack, and Offer turns the reward into what the popup takes. Nothing here moves
 * the track: the window makes the claim and then refreshes its cells.
 */
#include "progression/daily/daily_btn_controller.h"

#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "progression/daily/reward_entries.h"
#include "progression/daily/reward_tracks.h"

namespace pan {
namespace {

bool PaysOnWeekdays(int id) {
  return id == RewardId::kGold || id == RewardId::kRuby || id == RewardId::kUnlimitedEnergy || Holds(ItemId::kAll, id);
}

}  // namespace

REGISTER_COMPONENT(DailyBtnController, Component);

void DailyBtnController::Init(const CookingReward& dayReward) {
  reward = dayReward;
  quantityLabelText->text = AmountText(reward);
  if (!PaysOnWeekdays(reward.ItemID)) {
    Log::Warning("The daily reward {} is not one that a day can pay", reward.ItemID);
    reward = {.ItemID = RewardId::kGold, .Quantity = 0};
  }
  dayLabelText->text = Tr("daily_reward_day_number", date);
  itemSprite->Show(reward.ItemID);
  if (rubySprite && reward.ItemID == RewardId::kRuby) itemSprite->node.Require<Image>().picture = rubySprite;
}

void DailyBtnController::Refresh() {
  // With three days claimed, days 1 to 3 show the tick in place of the amount, and day 4 is next
  // in line.
  const bool isClaimed = date <= WeeklyTrack::Progress();
  tickIconSprite->SetActive(isClaimed);
  quantityLabelText->node.SetActive(!isClaimed);
  claimBtn->SetActive(CanClaim());
  highlightSprite->SetActive(CanClaim());
  tomorrowPanel->SetActive(WeeklyTrack::IsDueTomorrow(date));
}

// The window hides a cell that has no entry in the table, and a hidden cell must not offer a
// claim.
bool DailyBtnController::CanClaim() const { return node.IsActiveSelf() && WeeklyTrack::CanClaim(date); }

RewardOffer DailyBtnController::Offer() const {
  RewardOffer offer;
  FileReward(offer, reward);
  return offer;
}

}  // namespace pan
