#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/content/item_ids.h"
#include "core/content/level_data.h"
#include "core/keeper.h"
#include "core/save/save_records.h"

namespace pan {

/// What the menus and the kitchens tell each other across scenes: the level to play, its boosters, and how it went.
class LevelDataController : public Keeper<LevelDataController> {
 public:
  static constexpr auto itemArray = ItemId::kAll;

  /// The level selected or being played.
  LevelPtr currentLevel;
  /// The last level won. While it is set, the main menu knows that the player comes back from a win.
  LevelPtr lastestPassedLevel;
  LevelPtr lastestLoseLevel;
  std::optional<PlayedLevelData> playedLevelData;
  /// The last level's earnings, which the main menu credits. Once the level's star is recorded they wait in the save
  /// instead, so that a game that ends first still has them (`KeepEarnings`).
  int collectedGold = 0;
  int collectedRuby = 0;
  /// The boosters chosen for the next level.
  std::vector<int> items;
  bool IsExtraJob = false;

  /// Makes it the current level, unless it has no content.
  void LoadLevel(int chapter, int levelId);
  /// Both are null for a level without content. The first remembers what it has read.
  LevelPtr GetLevelData(int chapter, int levelId);
  static LevelPtr GetEventLevelData(int chapter, int levelId);
  /// `GetLevelData` without its memory.
  static LevelPtr ReadLevel(int chapter, int levelId);
  /// The levels that ship with the game, in order.
  static std::vector<LevelData> LoadAllLevels();
  static std::vector<LevelData> LoadAllEventsLevels();

  /// Moves the earnings from memory into the save, for the star that the caller saves with them.
  void KeepEarnings(int chapter);
  /// Whether earnings wait to be credited, in memory or in the save.
  bool HasEarnings() const;
  /// Takes the earnings that wait, in memory and in the save, to be credited; the caller saves.
  LevelEarnings TakeEarnings();

  void AddItem(int id) { items.push_back(id); }
  /// Removes one copy.
  void RemoveItem(int id);
  bool CheckItemActive(int id) const;
  void ConsumeItems() { items.clear(); }

  /// Any item, locked or not.
  static int GetItemRandom();
  /// The unlocked booster that suits the current level; 0 when none does.
  int GetRecommendItemId() const;

 private:
  std::map<LevelId, LevelPtr> levelsData;
};

}  // namespace pan
