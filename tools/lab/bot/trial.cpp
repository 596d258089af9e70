/*
 * Makes up a player's history and enters a stage with it. EnterTrial writes fresh game data,
 * earlier progress and upgrades into the game's shared controllers, seeds the random numbers and
 * lets EnterLevel load the scene; PlayTrial then hands over to the bot. Since that state is
 * global, each trial overwrites what the one before it left. LeastPay and BuyUpgrades work out
 * what such a player could own.
 */
#include "lab/bot/trial.h"

#include <numeric>

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "tutorial/tips/event_manager.h"

namespace pan::lab {
namespace {

constexpr int kPayPerHeart = 10;
constexpr int kPayPerDish = 5;

}  // namespace

std::vector<int> AllChapters() {
  std::vector<int> chapters(DataController::MAX_RESTAURANT);
  std::iota(chapters.begin(), chapters.end(), 1);
  chapters.insert(chapters.end(), {kFirstEventChapter, kFirstEventChapter + 1});
  return chapters;
}

int LeastPay(const LevelData& level, int stage) {
  const int goal = level.objective.at(stage);
  // Hearts and dishes are turned into gold, 30 dishes into 150; the goal of any other kind counts
  // as gold already.
  switch (static_cast<StageGoal>(level.objectiveType.at(stage))) {
    case StageGoal::Hearts: return goal * kPayPerHeart;
    case StageGoal::Dishes: return goal * kPayPerDish;
    default: return goal;
  }
}

Upgrades BuyUpgrades(const RestaurantData& restaurant, int level, int gold) {
  Upgrades owned;
  for (const UpgradeStep& step : restaurant.RecommendedUpgrades()) {
    const UpgradableData* item = restaurant.GetMachine(step.id);
    if (!item) item = &restaurant.IngredientOf(step.id);
    // The upgrade screen sells a thing only once it has been met in a level.
    if (!item->IsUnlocked(level - 1)) break;
    gold -= item->upgradePrices.at(step.level - 1);
    // Buying stops at the first step that would not leave some gold over, even if a cheaper one
    // follows: 100 gold at prices of 60 and 40 buys just the first.
    if (gold <= 0) break;
    owned[step.id] = step.level;
  }
  return owned;
}

Upgrades AllUpgradedTo(int chapter, int level) {
  const RestaurantData& restaurant = ProgressView::OfChapter(chapter).RestaurantOf(chapter);
  Upgrades upgrades;
  for (const MachineData& machine : restaurant.machines) upgrades[machine.id] = level;
  for (const IngredientData& ingredient : restaurant.ingredients) upgrades[ingredient.id] = level;
  return upgrades;
}

void LoadPlayer() {
  if (DataController::instance->IsLoaded()) return;
  // The listeners have to go before LoadData runs, or they could still take the game on to the
  // menu.
  DataController::instance->onFirstScene.DisconnectAll();
  DataController::instance->LoadData();
}

/// A trial measures the cooking of a player who has seen every hint: one would hold the game until it is answered.
void SeeAllTips() {
  if (!EventManager::instance) return;
  for (const Ref<GameEvent>& tip : EventManager::instance->registerEvents) {
    tip->isCompleted = true;
    tip->UnRegister();
  }
}

void EnterLevel(Driver& driver, LevelPtr level) {
  ProgressView& progress = ProgressView::OfChapter(level->chapter);
  progress.currentChapter = level->chapter;
  LevelDataController::instance->currentLevel = level;
  Time::SetScale(1);
  Scenes::Get().Load(progress.GetGamePlayScene(level->chapter));
  driver.Step();
}

void EnterTrial(Driver& driver, const Trial& trial) {
  LoadPlayer();
  const LevelData& level = *trial.level;
  ProgressView& progress = ProgressView::OfChapter(level.chapter);
  GameData& player = DataController::instance->gameData;
  // Both records are replaced, so no progress from an earlier trial stays in either. The tier is
  // set after this, as the fresh data would wipe it.
  progress.gameData = player = GameData(DataController::instance->itemsData);
  player.playerTier = trial.tier;
  SeeAllTips();
  progress.currentChapter = level.chapter;

  // For level 5 at `stage` 2, levels 1 to 4 get state 1 and level 5 gets state 2; at `stage` 0 the
  // level itself stays untouched.
  for (int id = 1; id < level.id; ++id) progress.SetLevelState(level.chapter, id, 1);
  if (trial.stage > 0) progress.SetLevelState(level.chapter, level.id, trial.stage);
  for (const auto& [id, upgrade] : trial.upgrades) {
    if (progress.CurrentRestaurant().IsMachineId(id)) {
      progress.gameData.SetMachineState(id, upgrade);
    } else {
      progress.gameData.SetIngredientState(id, upgrade);
    }
  }
  // Seeded last, so that nothing drawn during the setup above shifts the numbers that the level
  // gets.
  Random::Game() = Random(trial.seed);
  EnterLevel(driver, trial.level);
}

StageResult PlayTrial(Driver& driver, const Trial& trial) {
  EnterTrial(driver, trial);
  return Autoplay(driver, trial.style);
}

}  // namespace pan::lab
