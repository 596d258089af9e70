#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/restaurant_collection.h"
#include "menu/zones/zone_table.h"
#include "shop/shop_controller.h"
#include "tutorial/tutorial_ids.h"

namespace pan::lab {
namespace {

/// The tutorials wait for the menu to settle, and then for the guide to spring open.
constexpr double kShown = 1.5;
constexpr int kLevelListTutorial = 202;
constexpr int kGoldForBoth = 100;
constexpr int kKeyBoxTutorial = 6000;
constexpr int kStagesTutorial = 62;
/// The map's chest waits until the map has settled.
constexpr double kChestSettles = 3.5;

/// Back in the menu from a won level.
void ReturnFrom(Driver& driver, LevelId level) {
  DataController& data = *DataController::instance;
  PassLevelsUpTo(level);
  AddOnce(data.GetTutorialData(), kLevelListTutorial);
  data.currentChapter = level.chapter;
  LevelDataController& levels = *LevelDataController::instance;
  levels.currentLevel = levels.lastestPassedLevel = data.GetLevel(level.chapter, level.level);
  EnterMenu(driver);
  driver.Wait(3 * kShown);
}

/// On the way to the first kitchen's fourth level, with gold for both first upgrades.
void OpenFirstLevels(Driver& driver) {
  PassLevelsUpTo({1, 3});
  DataController::instance->SetGold(kGoldForBoth);
  EnterQuietMenu(driver);
  OpenLevels(driver, 1);
  driver.Wait(kShown);
}

void OpenFirstStations(Driver& driver) {
  OpenFirstLevels(driver);
  driver.TapWhenReady("ToolPanelTutorial/Spot");
  driver.Wait(kShown);
}

void UpgradeToaster(Driver& driver) {
  OpenFirstStations(driver);
  driver.TapWhenReady("BreadStationGuide/Spot");
  driver.TapWhenReady("BreadUpgradeGuide/Spot");
}

}  // namespace

GALLERY("tutorial/menu-tool-panel") { OpenFirstLevels(driver); }

GALLERY("tutorial/menu-bread-station") { OpenFirstStations(driver); }

GALLERY("tutorial/menu-bread-upgrade") {
  OpenFirstStations(driver);
  driver.TapWhenReady("BreadStationGuide/Spot");
  driver.Wait(kShown);
}

GALLERY("tutorial/menu-plate-station") {
  UpgradeToaster(driver);
  driver.Until([&] { return driver.CanTap("PlateStationGuide/Spot"); });
}

GALLERY("tutorial/menu-plate-upgrade") {
  UpgradeToaster(driver);
  driver.TapWhenReady("PlateStationGuide/Spot");
  driver.Wait(kShown);
}

GALLERY("tutorial/menu-mystery-key-box") {
  PassLevelsUpTo({1, 1});
  PassLevelsUpTo({1, DataController::instance->GetLevelProgressUnlock(1).front()});
  EnterQuietMenu(driver);
  driver.Wait(kChestSettles);
}

GALLERY("tutorial/menu-switch-zone") {
  PassLevelsUpTo({kZoneTable.at(0).LastChapter(), 1});
  AddOnce(DataController::instance->GetTutorialData(), kKeyBoxTutorial);
  EnterQuietMenu(driver);
  RestaurantCollection& map = *FindComponent<MainMenuController>()->activeRestaurantCollection;
  map.ScrollToTarget(map.node.At("WayOut/SwitchZone"));
  driver.Wait(kShown);
  map.ShowSwitchZoneTutorial();
  driver.Wait(kShown);
}

/// The first kitchen's eleventh level, with its first stage done.
void OpenStagesLesson(Driver& driver) {
  PassLevelsUpTo({1, 10});
  DataController::instance->SetLevelState(1, 11, 1);
  EnterQuietMenu(driver);
  OpenLevels(driver, 1);
  driver.Wait(kShown);
}

GALLERY("tutorial/menu-level-stages") { OpenStagesLesson(driver); }

GALLERY("tutorial/menu-level-stages-play") {
  OpenStagesLesson(driver);
  driver.Tap("Level6_2TutorialPanel/Spot");
  driver.Wait(kShown);
}

/// The first kitchen's level list at its last level, with that many double-gold boosters, the slots' and the box's
/// tutorials seen but those of `shown`. The last level may just have been won.
void OpenLastLevels(Driver& driver, std::initializer_list<int> shown, int doubleGold, bool isWon = false) {
  DataController& data = *DataController::instance;
  PassLevelsUpTo({1, 15});
  data.AddItem(ItemId::kDoubleGold, doubleGold - data.GetItemQuantity(ItemId::kDoubleGold));
  std::vector<int>& seen = data.GetTutorialData();
  for (const int tutorial : {kLevelListTutorial, kStagesTutorial, kKeyBoxTutorial}) AddOnce(seen, tutorial);
  SeeBoosterTutorials();
  for (const int tutorial : shown) std::erase(seen, tutorial);
  EnterQuietMenu(driver);
  if (isWon) LevelDataController::instance->lastestPassedLevel = data.GetLevel(1, 15);
  OpenLevels(driver, 1);
  driver.Wait(kShown);
}

GALLERY("tutorial/menu-booster-buy") { OpenLastLevels(driver, {TutorialId::BoosterBuy(ItemId::kDoubleGold).id}, 0); }

GALLERY("tutorial/menu-booster-equip") { OpenLastLevels(driver, {ItemId::kDoubleGold}, 3); }

// The last key flies into the box first.
GALLERY("tutorial/menu-level-key-box") {
  OpenLastLevels(driver, {kKeyBoxTutorial}, 0, true);
  driver.Wait(2 * kShown);
}

GALLERY("tutorial/menu-ice-cream-car") { ReturnFrom(driver, gates::kIceCreamTruck); }

// Back from the level that unlocks an item, whose first bundle is free.
void ShowFreeItem(Driver& driver, LevelId unlock) {
  PassLevelsUpTo(unlock);
  EnterQuietMenu(driver);
  LevelDataController::instance->currentLevel = DataController::instance->GetLevel(unlock.chapter, unlock.level);
  OpenShop(ShopTab::Items);
  driver.Wait(kShown);
}

GALLERY("tutorial/menu-free-item") { ShowFreeItem(driver, {1, 1}); }
GALLERY("tutorial/menu-free-item-instant-cook") { ShowFreeItem(driver, {2, 3}); }

}  // namespace pan::lab
