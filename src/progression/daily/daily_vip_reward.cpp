/*
 * Shows the VIP week, pays its rubies and keeps its menu button up to date, while VipTrack holds
 * the state. Opening the panel sets up the sale, lets the track count the day and redraws. Buy and
 * Claim both try each cell, then Refresh draws the cells again and decides which button to show.
 */
#include "progression/daily/daily_vip_reward.h"

#include "core/rewards/reward_panel_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "platform/purchase_button.h"
#include "progression/daily/reward_tracks.h"
#include "shop/order_desk.h"

namespace pan {

REGISTER_COMPONENT(DailyVipItem, Component);
REGISTER_COMPONENT(DailyVipReward, UIView);
REGISTER_COMPONENT(VipButtonController, Component);

void DailyVipItem::Init() {
  dayText->text = Tr("daily_reward_day_number", id);
  amountText->text = fmt::format("x{}", rubyAmount);
  checkBlur->SetActive(VipTrack::IsClaimed(id));
  highlight->SetActive(CanClaim());
  frame->picture = CanClaim() ? canClaimFrame : defaultFrame;
}

bool DailyVipItem::CanClaim() const { return VipTrack::CanClaim(id); }

void DailyVipItem::Claim() {
  // The panel calls this on each of its cells, so a day that is not due has to do nothing.
  if (!CanClaim()) return;
  VipTrack::Claim(id);
  RewardPanelController::instance->Init({.rubyAmount = rubyAmount});
}

void DailyVipReward::OnOpen() {
  OrderDesk::Sell(*buyBtn, [] { return OrderGrant{.rules = {.reportsRubies = false, .step = VipTrack::kOrderStep}}; });
  // Has to come before Refresh, as it may make a day due or end the track, which brings the buy
  // button back.
  VipTrack::Visit();
  int total = 0;
  for (const auto& item : dailyVipItems) total += item->rubyAmount;
  totalText->text = Tr("vip_offer", total);
  Refresh();
}

// The order desk has started the week; its first day is there to claim.
void DailyVipReward::Buy() { Claim(); }

void DailyVipReward::Claim() {
  // A claim leaves no later day due, so at most one of these pays.
  for (const auto& item : dailyVipItems) item->Claim();
  Refresh();
}

void DailyVipReward::Refresh() {
  for (const auto& item : dailyVipItems) item->Init();
  const bool canClaim = std::ranges::any_of(dailyVipItems, [](const auto& item) { return item->CanClaim(); });
  claimBtn->SetActive(canClaim);
  activedVip->SetActive(VipTrack::IsRunning() && !canClaim);
  buyBtn->SetActive(!VipTrack::IsRunning());
}

void VipButtonController::Start() {
  // A week that is already running keeps its button even when the gate is not passed.
  node.SetActive(gates::kDailyReward.IsPassed() || VipTrack::IsRunning());
  ShowDot();
}

void VipButtonController::OnClick() {
  const Ref<Node> panel = node.GetInParents<MainMenuController>()->OpenPopup(vipPanel);
  // The panel can claim or start a week, so the dot is checked again once it closes.
  panel->Require<DailyVipReward>().onCloseCallback = [self = Ref(this)] { self->ShowDot(); };
}

void VipButtonController::ShowDot() { dot->SetActive(VipTrack::HasRewardWaiting()); }

}  // namespace pan
