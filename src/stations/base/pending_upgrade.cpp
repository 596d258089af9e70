/*
 * Sorts a saved upgrade process into one of three outcomes and settles its record. Both Settle
 * functions look the process up, let Judge decide, and then either remove the record or complete
 * the upgrade. An upgrade that is still running is left as it was and reported as None, just like
 * a missing one.
 */
#include "stations/base/pending_upgrade.h"

#include "core/player/data_controller.h"

namespace pan {
namespace {

FinishedUpgrade Judge(const UpgradeProcess& process, int duration) {
  if (process.hasCompleteUpgradeInMenu) return FinishedUpgrade::InMenu;
  // A time stamp of 0 never runs out. The comparison is strict: with a duration of 60, an upgrade
  // stamped 1000 is still running at 1060 and has run out at 1061.
  const bool hasRunOut = process.timeStamp != 0 && TimeStamp::UtcNow() - process.timeStamp > duration;
  return hasRunOut ? FinishedUpgrade::JustNow : FinishedUpgrade::None;
}

}  // namespace

FinishedUpgrade SettleStationUpgrade(int stationId) {
  DataController& data = *DataController::instance;
  const UpgradeProcess* process = data.gameData.GetUpgradeMachineProcessing(stationId);
  if (!process) return FinishedUpgrade::None;

  // Judged before the record is touched, because `process` should not be read once its record has
  // been removed or completed.
  const FinishedUpgrade finished = Judge(*process, data.GetMachineUpgradeTime(stationId));
  if (finished == FinishedUpgrade::InMenu) data.RemoveMachineUpgradeProcess(stationId);
  if (finished == FinishedUpgrade::JustNow) {
    data.CompletedMachineUpgrade(stationId, /*hasCompleteInMenu=*/false, /*hasCompleteInGame=*/true);
  }
  return finished;
}

FinishedUpgrade SettleIngredientUpgrade(int ingredientId) {
  DataController& data = *DataController::instance;
  const UpgradeProcess* process = data.gameData.GetUpgradeIngredientProcessing(ingredientId);
  if (!process) return FinishedUpgrade::None;

  const FinishedUpgrade finished = Judge(*process, data.GetIngredientUpgradeTime(ingredientId));
  if (finished == FinishedUpgrade::InMenu) data.RemoveIngredientUpgradeProcess(ingredientId);
  if (finished == FinishedUpgrade::JustNow) {
    data.CompletedIngredientUpgrade(ingredientId);
    data.HasCompletedIngredientUpgradeInGame(ingredientId);
  }
  return finished;
}

}  // namespace pan
