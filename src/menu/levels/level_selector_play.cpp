// From the Play button to the kitchen.
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/lessons.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/level_selector_controller.h"
#include "progression/energy/energy_controller.h"

namespace pan {
namespace {

constexpr double kStartDelay = 0.6;
constexpr int kFreePuddings = 3;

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

void UseBoosters() {
  DataController& data = *DataController::instance;
  LevelDataController& levels = *LevelDataController::instance;
  for (const int booster : ItemId::kBoosters) {
    if (data.IsUnlimitedItem(booster)) levels.AddItem(booster);
  }
  for (const int booster : std::vector(levels.items)) data.UseItem(booster, 1);
}

}  // namespace

bool PayLevelEnergy() {
  DataController& data = *DataController::instance;
  if (data.IsUnlimitedEnergy()) return true;
  if (data.Energy() <= 0) return false;
  data.SetEnergy(data.Energy() - 1);
  return true;
}

void LevelSelectorController::OnClickPlay() {
  // Hiding the list lifts the lock, but does not call the start off.
  if (isLockUI || levelStart.IsRunning() || SceneController::instance->IsLoading()) return;
  // The level chosen in this list: a festival's list, open over it, may have made one of its own current since.
  LevelDataController& levels = *LevelDataController::instance;
  if (currentLevelBtn) levels.LoadLevel(currentLevelBtn->chapter, currentLevelBtn->index);
  const LevelPtr level = levels.currentLevel;
  if (!level || level->IsEvent()) return;
  if (LevelSelectHelper::CanShowHelper()) {
    const auto menu = FindComponent<MainMenuController>();
    menu->levelSelectHelper->OpenHelperPanel();
    menu->tabIndex = MenuTab::kPopup;
    return;
  }
  isLockUI = true;
  levelStart = StartRoutine(DelayLoadLevel(level));
}

Routine LevelSelectorController::DelayLoadLevel(LevelPtr level) {
  co_await Wait(kStartDelay);
  isLockUI = false;
  LevelDataController& levels = *LevelDataController::instance;
  levels.lastestPassedLevel = nullptr;
  levels.collectedGold = 0;

  if (!PayLevelEnergy()) {
    FindComponent<MainMenuController>()->tabIndex = MenuTab::kPopup;
    FindComponent<EnergyController>()->OpenBuyEnergyPanel();
    co_return;
  }
  // The kitchen reads the level and the current restaurant's records, which a tap during the delay may have changed.
  levels.currentLevel = level;
  DataController::instance->currentChapter = level->chapter;
  const std::string scene = ChooseScene(level->Id());
  UseBoosters();
  SceneController::instance->LoadScene(scene, true);
}

}  // namespace pan
