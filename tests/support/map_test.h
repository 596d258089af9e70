#pragma once

#include "core/panels/ui_controller.h"
#include "engine/scene/scenes.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"
#include "menu/map/chest_progress.h"
#include "menu/map/restaurant_collection.h"
#include "support/player_test.h"

namespace pan {

/// A player who is taken to the main menu with some progress.
class MapTest : public PlayerTest {
 protected:
  /// A player who has been shown how a full chest opens, and the booster slots.
  MapTest() {
    Data().GetTutorialData().push_back(kKeyBoxTutorial);
    lab::SeeBoosterTutorials();
  }
  static constexpr int kKeyBoxTutorial = 6000;

  static MainMenuController& Menu() { return *FindComponent<MainMenuController>(); }
  static RestaurantCollection& Map() { return *Menu().activeRestaurantCollection; }

  /// Wins levels in order until the player holds that many keys.
  static void EarnKeys(int keys) {
    for (int chapter = 1; keys > 0; keys -= countLevelChap.at(chapter++)) {
      PassLevels(chapter, std::min(keys, countLevelChap.at(chapter)), 2);
    }
  }

  void OpenMap() { lab::EnterQuietMenu(*driver); }

  /// Scrolls a node of the map into view and taps it.
  void TapOnMap(const std::string& path) {
    Map().ScrollToTarget(Map().node.At(path));
    driver->Wait(0.6);
    driver->TapWhenReady(path, 5);
  }

  /// Backs out of whatever opens, which also claims rewards, until the map has been clear for a while.
  void CloseEverything() {
    constexpr int kQuietChecks = 5;
    for (int quiet = 0, checks = 0; quiet < kQuietChecks; ++checks) {
      ASSERT_LT(checks, 80) << "the menu is stuck";
      driver->Wait(0.5);
      const bool hasPanel = UIController::instance->StackLenght() > 0;
      quiet = hasPanel || Menu().goBlockEvent->IsActiveSelf() ? 0 : quiet + 1;
      if (hasPanel) driver->Back();
      if (driver->CanTap("Stage/Take")) {
        driver->Tap("Stage/Take");
        quiet = 0;
      }
    }
  }
};

}  // namespace pan
