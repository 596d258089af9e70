/*
 * Brings the game to a chosen point in the main menu by writing progress straight into the data
 * controllers and then driving the scene. PassLevelsUpTo comes before the menu is entered, as in
 * the menu command, so that the scene loads with that progress in place. OpenLevels and
 * OpenSettings need a menu that already stands, while RunHarvest sets event state without touching
 * the scene.
 */
#include "lab/menu_visit.h"

#include <fmt/format.h>

#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "events/harvest/harvest_data_controllers.h"
#include "lab/commands.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "tutorial/tutorial_ids.h"

namespace pan::lab {
namespace {

constexpr double kAppearSeconds = 0.6;

std::string DateText(DateTime day) { return fmt::format("{}/{}/{}", day.Year(), day.Month(), day.Day()); }

}  // namespace

void PassLevelsUpTo(LevelId last) {
  DataController& data = *DataController::instance;
  // A player who is already loaded is not read again, so changes made in memory stay.
  if (!data.IsLoaded()) {
    data.LoadLocalData();
    PlayerClassifyController::instance->LoadData();
    LevelDataController::instance->LoadLevel(1, 1);
  }
  for (int chapter = 1; chapter <= last.chapter; ++chapter) {
    // For 3-5, chapters 1 and 2 run to their full countLevelChap and chapter 3 stops after level
    // 5.
    const int levels = chapter == last.chapter ? last.level : countLevelChap.at(chapter);
    for (int level = 1; level <= levels; ++level) {
      const LevelPtr content = data.GetLevel(chapter, level);
      // A level without content still gets state 1, so it counts as begun progress too.
      data.SetLevelState(chapter, level, content ? content->key : 1);
    }
  }
}

void SeeBoosterTutorials() {
  std::vector<int>& seen = DataController::instance->GetTutorialData();
  for (const int booster : ItemId::kBoosters) {
    AddOnce(seen, TutorialId::BoosterEquip(booster).id);
    AddOnce(seen, TutorialId::BoosterBuy(booster).id);
  }
}

void EnterMenu(Driver& driver) {
  Scenes::Get().Load("MainMenu");
  driver.Step(2);
  // This also holds while no cover exists yet, hence the two steps before it.
  driver.Until([] { return !FindNode("ReturnCover"); });
  driver.Wait(kAppearSeconds);
}

void EnterQuietMenu(Driver& driver) {
  // Both must be set before EnterMenu, which returns only once the menu has come up.
  DataController::instance->currentChapter = 0;
  DataController::instance->SetStateGame(PlayStateScene::changeScene);
  EnterMenu(driver);
}

void OpenLevels(Driver& driver, int chapter) {
  const auto menu = FindComponent<MainMenuController>();
  DataController::instance->currentChapter = chapter;
  menu->currentChapter = chapter;
  menu->detailPanel->OpenDetailPanel(MenuTab::kLevels);
  driver.Wait(1);
}

void OpenSettings(Driver& driver) {
  driver.TapWhenReady("SandwichButton");
  driver.Wait(kAppearSeconds);
  driver.Tap("SettingsButton");
  driver.Wait(kAppearSeconds);
}

/// `menu [C L]`: the main menu, optionally of a player who has passed every level up to that one.
DRIVER_COMMAND("menu") {
  driver.AwaitRemoteConfig();
  if (arguments.Count() >= 2) {
    PassLevelsUpTo({arguments.Int(0), arguments.Int(1)});
    DataController::instance->SaveData();
  }
  EnterQuietMenu(driver);
}

void RunHarvest(Harvest& harvest, int points, int claimed, int lives) {
  const DateTime today = WallClock::LocalNow();
  harvest.settings.active = true;
  // On 2 March 2027 the period runs from 2027/2/27 to 2027/3/12, without padding zeros.
  harvest.settings.dayStart = DateText(today.AddDays(-3));
  harvest.settings.dayEnd = DateText(today.AddDays(10));
  harvest.hasShow.Set(Harvest::kRunning);
  // One day, 2 hours, 12 minutes and 34 seconds from now.
  harvest.hash.Set(static_cast<float>(TimeStamp::LocalNow() + 26 * kSecondsPerHour + 754));
  harvest.points.Set(points);
  harvest.claimReward.Set(claimed);
  harvest.lives.Set(lives);
  harvest.firstTutorial.Set(Harvest::kTutorialDone);
}

}  // namespace pan::lab
