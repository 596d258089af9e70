#pragma once

#include "stations/base/kitchen_piece.h"

namespace pan {

/// What the player sees of an ingredient that is still locked.
enum class WhenLocked { HideStock, HideAll, NeverLocked };

enum class UpgradeCheck { None, Settle, SettleAndSave };

struct StockRules {
  WhenLocked whenLocked = WhenLocked::HideStock;
  UpgradeCheck upgradeCheck = UpgradeCheck::Settle;
  UpgradeDisplay upgrade;
};

/// Opens the day for a piece whose body is a heap of one ingredient: hides it if it is locked, and otherwise shows its
/// level and any upgrade that has finished. Returns whether the ingredient is unlocked.
bool OpenStock(KitchenPiece& piece, ProgressView& hub, int ingredientId, const StockRules& rules);

}  // namespace pan
