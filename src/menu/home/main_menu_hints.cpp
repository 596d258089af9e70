/// The hand that helps a player who hesitates in the main menu.
#include "core/panels/ui_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_select_helper.h"
#include "progression/upgrades/upgrade_detail.h"
#include "tutorial/instruction_controller.h"

namespace pan {
namespace {

// Points a hand at a button for a player who hesitates. ShowIdleHint picks its target from the
// detail panel on show, while ShowHandPlayBtn waits in a routine for the play button to be free.
// Both place the hand through the instruction controller.
constexpr double kIdleSeconds = 6;
constexpr double kPlayHandDelay = 1;
constexpr Vec2 kTabOffset{-0.5_wu, 0};

/// The button that buys the upgrade on show, when that is worth pointing at.
Ref<Node> UpgradeToSuggest(const DetailPanelController& panel, int tab) {
  const bool isAffordable =
      tab == MenuTab::kStations ? LevelSelectHelper::CanUpgradeMachine() : LevelSelectHelper::CanUpgradeIngredients();
  const auto shown = panel.node.GetInChildren<UpgradeDetail>();
  // Null sends the hint to the level tab instead: when nothing is affordable, no upgrade is shown,
  // or its button is hidden.
  return isAffordable && shown && shown->upgradeBtn->IsActive() ? shown->upgradeBtn : nullptr;
}

}  // namespace

void MainMenuController::ShowIdleHint() {
  if (!canInstruction || ABtesting != "1" || Time::Now() - instructionTime < kIdleSeconds) return;
  // Spent before the checks below, so one idle spell is judged once. If it ends on the map tab, no
  // hint follows until canInstruction is set again.
  canInstruction = false;
  if (tabIndex != MenuTab::kStations && tabIndex != MenuTab::kIngredients) return;
  if (UIController::instance->GetCurrentUi() != detailPanel) return;
  const Ref<Node> upgrade = UpgradeToSuggest(*detailPanel, tabIndex);
  instructionController->InitUI(upgrade ? upgrade->WorldPosition() : levelSelectTabBtn->WorldPosition() + kTabOffset);
}

void MainMenuController::ShowHandPlayBtn() { StartRoutine(DelayShowHandPlayBtn()); }

Routine MainMenuController::DelayShowHandPlayBtn() {
  co_await Wait(kPlayHandDelay);
  co_await WaitUntil([] { return !RewardPanelController::instance->IsShowingPanel(); });
  // Looked at only after both waits, since the button may have been hidden in the meantime.
  if (!detailPanel->BtnPlay->IsActive()) co_return;
  instructionController->InitUI(detailPanel->BtnPlay->WorldPosition());
  isShowingHandPlay = true;
}

}  // namespace pan
