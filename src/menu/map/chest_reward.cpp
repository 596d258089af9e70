#include "menu/map/chest_reward.h"

#include "core/player/level_data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"

namespace pan {
namespace {

constexpr int kChestRubies = 10;

void GoOn(Ref<MainMenuController> menu) { menu->goBlockEvent->SetActive(false); }

}  // namespace

void HandOverChest(LevelSelectorController&, ChestContents contents) {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (contents.completesRestaurant) return GoOn(menu);

  menu->AfterReal(contents.rewardDelay, [menu] {
    RewardPanelController::instance->Init({.rubyAmount = kChestRubies,
                                           .itemIds = {LevelDataController::GetItemRandom()},
                                           .itemAmounts = {1},
                                           .adsName = "default",
                                           .closeCallBack = [menu] { GoOn(menu); }});
  });
}

}  // namespace pan
