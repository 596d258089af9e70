/*
 * Fills the two restaurant popups from a chapter number. The locked one sets the keys granted so
 * far against the keys the restaurant requires, or shows a coming-soon text with no condition. The
 * other hands over its gift as it closes.
 */
#include "menu/map/restaurant_unlock_panel.h"

#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/map/restaurant_button.h"

namespace pan {

REGISTER_COMPONENT(RestaurantUnlockPanel, UIView);
REGISTER_COMPONENT(UnlockNewRestaurantController, UIView);

void RestaurantUnlockPanel::Init(int chapter) {
  // Numbers past kComingSoon share its picture, so chapter 20 shows picture 18.
  resImage->picture = ShopFront(std::min(chapter, kComingSoon));
  if (chapter >= kComingSoon) {
    resName->SetText(Tr("res_comming_soon"));
    unlockCondition->SetText({});
    return;
  }
  // From here the chapter is below 18, so RestaurantOf is not asked for the coming-soon entry.
  DataController& data = *DataController::instance;
  resName->SetText(RestaurantTitle(chapter));
  unlockCondition->SetText(Tr("res_unlock_message", data.GetTotalKeyGranted(), data.RestaurantOf(chapter).keyRequired));
}

void RestaurantUnlockPanel::OnClickFind() {
  if (Close()) FindComponent<MainMenuController>()->OpenLastestRestaurant();
}

void UnlockNewRestaurantController::Init(int chapter) { resIcon->picture = ShopFront(chapter); }

void UnlockNewRestaurantController::OnClose() {
  constexpr int kGiftMinutes = 15;
  RewardPanelController::instance->Init({.unlimitEnergyTime = kGiftMinutes, .adsName = "default"});
}

}  // namespace pan
