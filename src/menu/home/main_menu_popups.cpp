/// The popups that the menu opens for others.
#include "core/notices/item_message_panel.h"
#include "core/panels/ui_view.h"
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "menu/detail/upgrade_with_ruby_panel.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/restaurant_collection.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/profile/profile_controller.h"

namespace pan {

// Opens popups on request and answers two questions about the feature gates. Popups that go
// through OpenPopup land on the camera canvas and switch tabIndex to the popup tab, whereas the
// message and ruby upgrade panels go straight to the overlay canvas and leave the tab as it was.
bool gates::HaveUpgradesBegun() {
  return DataController::instance->GetHighestLevel(kUpgrades.chapter) >= kUpgrades.level;
}

bool gates::IsDailyRewardDue(LevelId gate) { return gate.IsPassed() && DailyRewardController::CanClaimReward(); }

Ref<Node> MainMenuController::OpenPopup(const Template& popup) {
  tabIndex = MenuTab::kPopup;
  return popup.Instantiate(*cameraCanvas);
}

void MainMenuController::ShowMessagePanel(const Text& message) {
  uiMessagePanel.Instantiate<ItemMessagePanel>(*overlayCanvas)->Show(message);
}

void MainMenuController::ShowUpgradeWithRubyPanel(int upgradeGold, std::function<void()> callback,
                                                  const std::string& upgradeDes) {
  const auto panel = uiUpgradeWithRubyPanel.Instantiate<UpgradeWithRubyPanel>(*overlayCanvas);
  panel->Init(upgradeGold, std::move(callback), upgradeDes);
}

void MainMenuController::ShowRateUs() { OpenPopup(UIRateUsController); }

void MainMenuController::SpawnPopupLuckynumber() {
  // Set before the popup opens, because ReopenRestaurant reads it right after the introduction to
  // hold the detail panel back. The close callback clears it, so the popup's root must carry a
  // UIView.
  isShowLucky = true;
  OpenPopup(UILuckyNumberController)->Require<UIView>().onCloseCallback = [this] { isShowLucky = false; };
}

void MainMenuController::ShowProfilePanel() { FindComponent<ProfileController>()->ShowProfilePanel(); }

void MainMenuController::OpenIceCreamCarPopup() {
  // The map is null until BuildMap has run, and a call before then does nothing.
  if (activeRestaurantCollection) activeRestaurantCollection->OnClickIceCreamCar();
}

void MainMenuController::OnClickDailyRewardBtn() {
  // Asks only for the level, so the button also opens the panel when today's reward has been
  // claimed, unlike DislayDailyReward.
  if (gates::kDailyReward.IsPassed()) OpenPopup(dailyReward);
}

void MainMenuController::DislayDailyReward() {
  if (gates::IsDailyRewardDue(gates::kDailyReward)) OpenPopup(dailyReward);
}

}  // namespace pan
