/// The item table, and the records in which rewards list their contents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/content/item_ids.h"
#include "core/content/level_id.h"
#include "engine/base/fields.h"
#include "engine/data/text.h"

namespace pan {

struct ItemData {
  int id = 0;
  std::string itemName;
  /// The level at which the item becomes available: "2_7".
  std::string unlock;
  /// In rubies, for a bundle of three.
  int cost = 0;
  /// In rubies, for one that is used at once.
  int unitPrice = 0;

  /// Whether the player has reached the unlock level. An unreadable one is never reached.
  bool IsUnlock() const;
  LevelId GetUnlockCondition() const;
  Text GetItemUnlockMessage() const;

  FIELDS(id, itemName, unlock, cost, unitPrice)
};

struct ItemsData {
  std::vector<ItemData> items;

  /// Null when there is no such item.
  const ItemData* GetItemDataById(int itemId) const;
  bool IsItemUnlock(int itemId) const;

  FIELDS(items)
};

/// An amount of an item or of another reward.
struct Items {
  int itemId = 0;
  int itemQuantity = 0;

  bool operator==(const Items&) const = default;
  FIELDS(itemId, itemQuantity)
};

/// The same, as the daily, monthly and watch-ads tables spell it.
struct CookingReward {
  int ItemID = 0;
  int Quantity = 0;

  FIELDS(ItemID, Quantity)
};

}  // namespace pan
