// From the Play button to the kitchen.
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/level_selector_controller.h"
#include "progression/energy/energy_controller.h"

namespace pan {
namespace {

constexpr double kStartDelay = 0.6;
constexpr LevelId kPuddingLesson{1, 13};
constexpr int kFreePuddings = 3;

/// A level that is first played in a scene of its own, which teaches something.
struct Lesson {
  LevelId level;
  const char* scene;

  /// Its number among the completed tutorials.
  int Id() const { return std::stoi(fmt::format("1111{}{}", level.chapter, level.level)); }
};

constexpr std::array kLessons{
    Lesson{{1, 2}, "Restaurant1_5"},   Lesson{{1, 8}, "Restaurant1_2"},   Lesson{{1, 10}, "Restaurant1_3"},
    Lesson{{1, 13}, "Restaurant1_4"},  Lesson{{2, 1}, "Restaurant12_1"},  Lesson{{3, 1}, "Restaurant13_1"},
    Lesson{{4, 1}, "Restaurant14_1"},  Lesson{{5, 1}, "Restaurant7_1"},   Lesson{{6, 1}, "Restaurant8_1"},
    Lesson{{7, 1}, "Restaurant9_1"},   Lesson{{8, 1}, "Restaurant10_1"},  Lesson{{9, 1}, "Restaurant2_1"},
    Lesson{{10, 1}, "Restaurant3_1"},  Lesson{{11, 1}, "Restaurant4_1"},  Lesson{{12, 1}, "Restaurant5_1"},
    Lesson{{13, 1}, "Restaurant6_1"},  Lesson{{14, 1}, "Restaurant19_1"}, Lesson{{15, 1}, "Restaurant16_1"},
    Lesson{{15, 5}, "Restaurant16_2"}, Lesson{{16, 1}, "Restaurant17_1"}, Lesson{{17, 1}, "Restaurant18_1"},
};

/// Returns false when the player has had them already, and so needs no lesson.
bool GiveFreePuddings() {
  DataController& data = *DataController::instance;
  if (data.HasClaimFree(ItemId::kPudding)) return false;
  data.AddItem(ItemId::kPudding, kFreePuddings);
  data.ClaimFree(ItemId::kPudding);
  return true;
}

/// Records the lesson that it chooses as given. One without a scene stays due.
std::string ChooseScene(LevelId level) {
  DataController& data = *DataController::instance;
  const Lesson* lesson = FindIn(kLessons, &Lesson::level, level);
  const bool isDue = lesson && SceneLibrary::Get().HasScene(lesson->scene) && data.HasRestaurantTutorial(lesson->Id());
  if (isDue && (level != kPuddingLesson || GiveFreePuddings())) return lesson->scene;
  return data.GetGamePlayScene(level.chapter);
}

bool PayEnergy() {
  DataController& data = *DataController::instance;
  if (data.IsUnlimitedEnergy()) return true;
  if (data.Energy() <= 0) return false;
  data.SetEnergy(data.Energy() - 1);
  return true;
}

void UseBoosters() {
  DataController& data = *DataController::instance;
  LevelDataController& levels = *LevelDataController::instance;
  for (const int booster : ItemId::kBoosters) {
    if (data.IsUnlimitedItem(booster)) levels.AddItem(booster);
  }
  for (const int booster : std::vector(levels.items)) data.UseItem(booster, 1);
}

}  // namespace

void LevelSelectorController::OnClickPlay() {
  // Hiding the list lifts the lock, but does not call the start off.
  if (isLockUI || levelStart.IsRunning() || SceneController::instance->IsLoading()) return;
  if (LevelSelectHelper::CanShowHelper()) {
    const auto menu = FindComponent<MainMenuController>();
    menu->levelSelectHelper->OpenHelperPanel();
    menu->tabIndex = MenuTab::kPopup;
    return;
  }
  isLockUI = true;
  levelStart = StartRoutine(DelayLoadLevel());
}

Routine LevelSelectorController::DelayLoadLevel() {
  co_await Wait(kStartDelay);
  isLockUI = false;
  LevelDataController& levels = *LevelDataController::instance;
  levels.lastestPassedLevel = nullptr;
  levels.collectedGold = 0;

  if (!PayEnergy()) {
    FindComponent<MainMenuController>()->tabIndex = MenuTab::kPopup;
    FindComponent<EnergyController>()->OpenBuyEnergyPanel();
    co_return;
  }
  // The kitchen reads the current restaurant's records, and a tap during the delay may have chosen another.
  DataController::instance->currentChapter = levels.currentLevel->chapter;
  const std::string scene = ChooseScene(levels.currentLevel->Id());
  UseBoosters();
  SceneController::instance->LoadScene(scene, true);
}

}  // namespace pan
