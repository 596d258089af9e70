#pragma once

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/data/preferences.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "support/game.h"

namespace pan {

/// A player in the first restaurant's detail panel.
class LevelListTest : public GameTest {
 protected:
  static constexpr int kStagesTutorial = 62;
  static constexpr int kKeyBoxTutorial = 6000;

  static DataController& Data() { return *DataController::instance; }
  static LevelDataController& Levels() { return *LevelDataController::instance; }
  static MainMenuController& Menu() { return *FindComponent<MainMenuController>(); }
  static LevelSelectorController& List() { return *Menu().levelSelectorController; }
  static int Selected() { return List().currentLevelBtn->index; }
  static std::string TextAt(std::string_view path) { return FindNode(path)->Require<Label>().PlainText(); }

  /// With the keys up to that level, and nothing to spend, so that no upgrade is advised. The stages of a level, the
  /// first full box and the boosters' slots have been shown.
  void Reach(int lastPassed) {
    lab::PassLevelsUpTo({1, lastPassed});
    std::vector<int>& seen = Data().GetTutorialData();
    for (const int tutorial : {kStagesTutorial, kKeyBoxTutorial}) AddOnce(seen, tutorial);
    lab::SeeBoosterTutorials();
    Data().SetGold(0);
    Data().SetRuby(0);
    lab::EnterQuietMenu(driver);
  }
  void OpenList() { lab::OpenLevels(driver, 1); }
  void OpenAfter(int lastPassed) {
    Reach(lastPassed);
    OpenList();
  }

  /// Taps, and waits for whatever that opens or closes.
  void Tap(std::string_view what) {
    driver.Tap(what);
    driver.Wait(0.5);
  }
  static void SkipAdvice() { FloatPref("helper_timestamp").Set(TimeStamp::UtcNow()); }
};

}  // namespace pan
