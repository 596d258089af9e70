/*
 * Settles at the start of a day whether a piece's stock is open, and only an open one gets its
 * level, skin and upgrade display.
 */
#include "stations/holders/ingredient_stock.h"

#include "core/player/data_controller.h"
#include "stations/base/level_in_play.h"

namespace pan {

bool OpenStock(KitchenPiece& piece, ProgressView& hub, int ingredientId, const StockRules& rules) {
  // `NeverLocked` skips the lookup, so such a piece opens whatever the progress says.
  if (rules.whenLocked != WhenLocked::NeverLocked && !hub.IsIngredientUnlocked(ingredientId, LevelInPlay().id)) {
    (rules.whenLocked == WhenLocked::HideAll ? piece.node : *piece.body).SetActive(false);
    return false;
  }
  piece.level = hub.GetIngredientLevel(ingredientId);
  piece.SetupSkin();
  if (rules.upgradeCheck == UpgradeCheck::None) return true;

  const bool wasUpgraded = piece.ShowUpgrade(SettleIngredientUpgrade(ingredientId));
  // A day without a finished upgrade writes no save here.
  if (wasUpgraded && rules.upgradeCheck == UpgradeCheck::SettleAndSave) DataController::instance->SaveData();
  return true;
}

}  // namespace pan
