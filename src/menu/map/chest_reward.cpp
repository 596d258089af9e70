/*
 * Makes up a chest's reward and sees the player through it. HandOverChest either goes on at once
 * to the certificate or shows the reward popup after a delay, and both ways end in GoOn, which
 * lifts the blocker and moves the level list along.
 */
#include "menu/map/chest_reward.h"

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/scene/scenes.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_segments.h"
#include "menu/levels/level_selector_controller.h"

namespace pan {
namespace {

constexpr int kChestRubies = 10;

void GoOn(Ref<MainMenuController> menu, Ref<LevelSelectorController> list, bool completesRestaurant) {
  menu->goBlockEvent->SetActive(false);
  list->isOpenKeyWithBoxOutside = false;
  // An earlier chest opened late, from within the last segment, must not bring the certificate.
  const bool isInLastSegment = LevelSegment::Reached(DataController::instance->currentChapter).IsLast();
  // The list is left as it is only when an ordinary chest is opened from within the last segment.
  if (completesRestaurant || !isInLastSegment) list->OnClickOpenLevelBox();
}

}  // namespace

RewardOffer ChestReward() {
  return {.rubyAmount = kChestRubies,
          .itemIds = {LevelDataController::GetItemRandom()},
          .itemAmounts = {1},
          .adsName = "default"};
}

void HandOverChest(LevelSelectorController& levelList, ChestContents contents) {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  const Ref<LevelSelectorController> list = levelList;
  list->imgOpenChest->SetActive(false);
  if (contents.completesRestaurant) return GoOn(menu, list, true);

  menu->detailPanel->OnHide();
  // The item is random, so a promised offer has to be paid as it stands; drawing again could give
  // a different item.
  RewardOffer reward = contents.promised ? std::move(*contents.promised) : ChestReward();
  // The blocker stays up until the popup closes, since only this callback leads to GoOn on this
  // path.
  reward.closeCallBack = [menu, list] { GoOn(menu, list, false); };
  menu->AfterReal(contents.rewardDelay,
                  [reward = std::move(reward)] { RewardPanelController::instance->Init(reward); });
}

}  // namespace pan
