// Choosing upgrades, and keeping track of those that run.
#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"

namespace pan {
namespace {

// Each record is compared with the whole purse on its own, so the ids returned may cost more
// together than the player has. A price equal to the gold counts as affordable.
template <class Data>
std::vector<int> Affordable(const std::vector<Data>& records, int gold) {
  std::vector<int> ids;
  for (const Data& record : records) {
    if (record.UpgradePrice() <= gold) ids.push_back(record.id);
  }
  return ids;
}

// The member pointer selects which of the two "seen" flags is set; the other keeps its value. A
// null process, meaning nothing is recorded for the id, is ignored.
void Close(UpgradeProcess* process, bool UpgradeProcess::*whereSeen) {
  if (!process) return;
  process->*whereSeen = true;
  process->timeStamp = 0;
}

}  // namespace

PlayerTier DataController::Tier() const { return PlayerClassifyController::instance->GetPlayerTier(); }

std::vector<int> DataController::GetAllUpgradeableMachines() const {
  return Affordable(CurrentRestaurant().machines, Gold());
}

std::vector<int> DataController::GetAllUpgradeableIngredients() const {
  return Affordable(CurrentRestaurant().ingredients, Gold());
}

// The order of the recommended steps decides: the first one of a wanted kind that is not yet
// reached wins. A step to level 3 is returned while the machine is at level 2 and skipped once it
// is at 3. The result is -1 when no step is left.
int DataController::Recommend(UpgradeKinds kinds) {
  const RestaurantData& restaurant = CurrentRestaurant();
  for (const UpgradeStep& step : restaurant.RecommendedUpgrades()) {
    const bool isMachine = restaurant.IsMachineId(step.id);
    if (!(isMachine ? kinds.machines : kinds.ingredients)) continue;
    if ((isMachine ? GetMachineLevel(step.id) : GetIngredientLevel(step.id)) < step.level) return step.id;
  }
  return -1;
}

void DataController::DecreaseMachineUpgradeTime(int machineId, double time) {
  // Shortens the wait by moving the stamp back and leaves the upgrade time alone: taking 60 off a
  // stamp of 1000 leaves 940. Without a process nothing happens.
  if (UpgradeProcess* process = gameData.GetUpgradeMachineProcessing(machineId)) process->timeStamp -= time;
}

bool DataController::HasJustCompletedMachineUpgradeProcess(int machineId) {
  const UpgradeProcess* process = gameData.GetUpgradeMachineProcessing(machineId);
  // Without a process the answer is false, and the upgrade time is not looked up.
  return process && process->HasJustCompleted(GetMachineUpgradeTime(machineId));
}

bool DataController::HasJustCompletedIngredientUpgradeProcess(int ingredientId) {
  const UpgradeProcess* process = gameData.GetUpgradeIngredientProcessing(ingredientId);
  return process && process->HasJustCompleted(GetIngredientUpgradeTime(ingredientId));
}

// Records the completion as seen in the game and returns nothing, though the name reads like a
// question. The level is not raised here; `CompletedMachineUpgrade` does that.
void DataController::HasCompletedMachineUpgradeInGame(int machineId) {
  Close(gameData.GetUpgradeMachineProcessing(machineId), &UpgradeProcess::hasCompleteUpgradeInGame);
}

void DataController::HasCompletedMachineUpgradeInMenu(int machineId) {
  Close(gameData.GetUpgradeMachineProcessing(machineId), &UpgradeProcess::hasCompleteUpgradeInMenu);
}

void DataController::HasCompletedIngredientUpgradeInGame(int ingredientId) {
  Close(gameData.GetUpgradeIngredientProcessing(ingredientId), &UpgradeProcess::hasCompleteUpgradeInGame);
}

void DataController::HasCompletedIngredientUpgradeInMenu(int ingredientId) {
  Close(gameData.GetUpgradeIngredientProcessing(ingredientId), &UpgradeProcess::hasCompleteUpgradeInMenu);
}

// The level rises even when no process is recorded. Both flags take the values passed in, so a
// flag already set can be cleared, whereas `Close` can only set one.
void DataController::CompletedMachineUpgrade(int machineId, bool hasCompleteInMenu, bool hasCompleteInGame) {
  SetMachineLevel(machineId, GetMachineLevel(machineId) + 1);
  if (UpgradeProcess* process = gameData.GetUpgradeMachineProcessing(machineId)) {
    process->hasCompleteUpgradeInMenu = hasCompleteInMenu;
    process->hasCompleteUpgradeInGame = hasCompleteInGame;
    process->timeStamp = 0;
  }
}

// Raises the level only. The flags and the stamp of an ingredient's process are left to the two
// ingredient calls above.
void DataController::CompletedIngredientUpgrade(int ingredientId) {
  gameData.SetIngredientState(ingredientId, GetIngredientLevel(ingredientId) + 1);
}

}  // namespace pan
