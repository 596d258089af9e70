/*
 * Runs the window of the weekly and monthly calendars. Opening it visits both tracks first, as
 * that can move on to the next week or restart the month, and only then fills the cells and draws
 * their state. A claim moves both tracks on, redraws the cells and hands the day's reward to the
 * popup.
 */
#include "progression/daily/daily_reward_controller.h"

#include "core/remote/firebase_service_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "menu/home/main_menu_controller.h"
#include "progression/daily/daily_btn_controller.h"
#include "progression/daily/monthly_reward_button.h"
#include "progression/daily/reward_tracks.h"
#include "services/ads/ads_controller.h"

namespace pan {

REGISTER_COMPONENT(DailyRewardController, UIView);

bool DailyRewardController::CanClaimReward() { return !MonthlyTrack::WasVisitedToday(); }

void DailyRewardController::OnOpen() {
  WeeklyTrack::Visit();
  MonthlyTrack::Visit();
  LoadDailyRewardData();
  LoadMonthlyRewardData();
  SetDailyBtns();
  SetMonthlyProgress();
}

void DailyRewardController::OnClose() { FindComponent<MainMenuController>()->ResumePopupChain(); }

void DailyRewardController::LoadDailyRewardData() {
  const auto table = FirebaseServiceController::GetDailyRewardData().Parse<DailyRewardObjects>().DailyReward;
  // Week 2 starts at entry 14, so its seven cells take entries 14 to 20. The count runs on past
  // the end of the table, which is how the warning below knows that a cell went without.
  size_t entry = static_cast<size_t>(WeeklyTrack::Week()) * WeeklyTrack::kDays;
  for (const auto& cell : dailyRewardButtons) {
    cell->node.SetActive(entry < table.size());
    if (entry < table.size()) cell->Init(table[entry]);
    ++entry;
  }
  if (entry > table.size()) Log::Warning("The daily rewards end after {} days", table.size());
}

void DailyRewardController::LoadMonthlyRewardData() {
  auto table = FirebaseServiceController::GetMonthlyRewardData().Parse<MonthlyRewardObjects>().MonthlyReward;
  if (table.size() < monthlyRewardButtons.size()) Log::Warning("The monthly rewards end after {} days", table.size());
  // Gives each cell exactly one entry: days that the table lacks become empty rewards, and surplus
  // days are dropped.
  table.resize(monthlyRewardButtons.size());
  for (size_t i = 0; i < table.size(); ++i) monthlyRewardButtons[i]->Init(std::move(table[i]));
}

void DailyRewardController::SetDailyBtns() {
  for (const auto& cell : dailyRewardButtons) cell->Refresh();
  claimBtn->SetInteractable(static_cast<bool>(RewardCanClaim()));
}

void DailyRewardController::SetMonthlyProgress() {
  const int days = MonthlyTrack::DaysPassed();
  monthlyRewardTxt->text = Tr("daily_reward_day") + fmt::format(":{}/{}", days, MonthlyTrack::kDays);
  // The cast keeps this from being an integer division: 15 of 30 days gives 0.5, not 0.
  monthlyRewardSlider->SetValue(static_cast<float>(days) / MonthlyTrack::kDays);
  for (const auto& cell : monthlyRewardButtons) cell->Refresh();
}

Ref<DailyBtnController> DailyRewardController::RewardCanClaim() const {
  const auto due = std::ranges::find_if(dailyRewardButtons, [](const auto& cell) { return cell->CanClaim(); });
  // Null when no day is due, which also disables the claim button.
  return due == dailyRewardButtons.end() ? nullptr : *due;
}

void DailyRewardController::Claim() {
  // The cell has to be found before the track moves on, because after ClaimToday no day is due any
  // more.
  const Ref<DailyBtnController> cell = RewardCanClaim();
  if (!cell) return;
  WeeklyTrack::ClaimToday();
  MonthlyTrack::Advance();
  SetDailyBtns();
  SetMonthlyProgress();

  RewardOffer offer = cell->Offer();
  offer.canDouble = AdsController::instance->CanShowAds(adsName);
  offer.adsName = adsName;
  RewardPanelController::instance->Init(std::move(offer));
}

}  // namespace pan
