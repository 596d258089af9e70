/*
 * Registers pictures of the upgrade screens for each restaurant, and of single upgrade and energy
 * states. Each picture prepares the player's data first and enters the menu afterwards. The
 * upgrade pictures share OpenTab, which sets the gold, opens the restaurant's level list and turns
 * to a tab; the energy ones go straight to the menu.
 */
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "progression/upgrades/upgrade_controller.h"

namespace pan::lab {
namespace {

constexpr int kPlentyOfGold = 2400;
constexpr double kBoxesOpenSeconds = 3;

DataController& Data() { return *DataController::instance; }

void OpenTab(Driver& driver, int chapter, std::string_view tab) {
  Data().SetGold(kPlentyOfGold);
  SeeBoosterTutorials();
  EnterQuietMenu(driver);
  OpenLevels(driver, chapter);
  // A restaurant without upgrade screens has no tab to wait for, so its picture shows the level
  // list as it opened.
  if (!UpgradeController::HasScreens(chapter)) return;
  driver.TapWhenReady(tab);
  driver.Wait(kBoxesOpenSeconds);
}

/// Everything unlocked, at each of the levels in turn.
void ShowWholeScreen(Driver& driver, int chapter, std::string_view tab) {
  PassLevelsUpTo({chapter, 1});
  const RestaurantData& restaurant = Data().RestaurantOf(chapter);
  int turn = 0;
  // The remainder is taken before 1 is added, so levels run from 1 to kMaxUpgradeLevel and start
  // again. With a maximum of 3, the machines would get 1, 2, 3, 1. The turn carries on into the
  // ingredients, which continue the cycle where the machines left it.
  for (const MachineData& machine : restaurant.machines) {
    Data().gameData.SetMachineState(machine.id, 1 + turn++ % kMaxUpgradeLevel);
  }
  for (const IngredientData& ingredient : restaurant.ingredients) {
    Data().gameData.SetIngredientState(ingredient.id, 1 + turn++ % kMaxUpgradeLevel);
  }
  // Passes everything but the last level: a restaurant of 15 levels is passed up to its 14th.
  PassLevelsUpTo({chapter, restaurant.LevelCount() - 1});
  OpenTab(driver, chapter, tab);
}

[[maybe_unused]] const bool kEveryScreen = [] {
  for (int chapter = 1; chapter <= DataController::MAX_RESTAURANT; ++chapter) {
    // Two digits keep the names in restaurant order when sorted as text, with 02 before 10. The
    // chapter is captured by value because the function runs after this loop has ended.
    Catalogue<GalleryPicture>::Add(fmt::format("upgrades/{:02}-stations", chapter),
                                   {[=](Driver& driver) { ShowWholeScreen(driver, chapter, "StationsTab"); }});
    Catalogue<GalleryPicture>::Add(fmt::format("upgrades/{:02}-ingredients", chapter),
                                   {[=](Driver& driver) { ShowWholeScreen(driver, chapter, "IngredientsTab"); }});
  }
  return true;
}();

}  // namespace

GALLERY("upgrades/state-waiting") {
  PassLevelsUpTo({1, 4});
  OpenTab(driver, 1, "IngredientsTab");
  driver.Tap("Item11400");
  driver.TapWhenReady("Cost/Upgrade");
  driver.Wait(3);
}

GALLERY("upgrades/state-top-level") {
  PassLevelsUpTo({1, 4});
  // Set before OpenTab, so the screen already opens with this machine at its top level.
  Data().SetMachineLevel(1100, kMaxUpgradeLevel);
  OpenTab(driver, 1, "StationsTab");
  driver.Tap("Item1100");
  driver.Wait(1);
}

GALLERY("energy/panel") {
  PassLevelsUpTo({1, 4});
  Data().SetEnergy(0);
  EnterQuietMenu(driver);
  driver.Tap("EnergyCounter/Add");
  driver.Wait(1);
}

GALLERY("energy/unlimited") {
  PassLevelsUpTo({1, 4});
  Data().AddUnlimitedEnergy(120);
  EnterQuietMenu(driver);
}

}  // namespace pan::lab
