// The stored form of the record, and the repairs that older ones need.
#include <set>

#include "core/content/item_data.h"
#include "core/find_in.h"
#include "core/player/level_data_controller.h"
#include "core/save/game_data.h"
#include "engine/data/record.h"

namespace pan {
namespace {

// Walks the table, so the result has its order and exactly one entry per table item. A stored
// state is carried over by id, a missing one starts at quantity 0, and a stored id that the table
// lacks is dropped: stored 1, 3, 9 against a table of 1, 2, 3 gives 1, a new 2, 3.
std::vector<ItemState> AlignedWithTable(const std::vector<ItemState>& stored, const ItemsData& table) {
  std::vector<ItemState> states;
  for (const ItemData& item : table.items) {
    const ItemState* state = FindIn(stored, &ItemState::id, item.id);
    states.push_back(state ? *state : ItemState{.id = item.id});
  }
  return states;
}

void KeepFirstOfEachLevel(std::vector<LevelState>& states) {
  std::set<LevelId> seen;
  std::vector<LevelState> kept;
  for (const LevelState& state : states) {
    // `insert` reports false for a chapter and level pair already met, so the earliest entry wins
    // and the order of the rest is unchanged.
    if (seen.insert({state.chapterId, state.id}).second) kept.push_back(state);
  }
  states = std::move(kept);
}

void GrantEarnedKeys(std::vector<LevelState>& states) {
  for (LevelState& state : states) {
    if (state.level == 0 || state.hasKeyGranted) continue;
    // A level that has no content any more keeps its state as it is.
    const LevelPtr level = LevelDataController::ReadLevel(state.chapterId, state.id);
    // With a `key` of 2, a state at level 2 or 3 gets the flag and one at 1 does not.
    state.hasKeyGranted = level && state.level >= level->key;
  }
}

}  // namespace

GameData GameData::Parse(const Value& value) { return FromValue<GameData>(value); }

std::string GameData::ToJson() const { return pan::ToJson(*this); }

void GameData::UpdateGameData(const ItemsData& itemsData) {
  if (itemStates.size() < itemsData.items.size()) itemStates = AlignedWithTable(itemStates, itemsData);
  // Runs before the keys are granted, so that a repeated level is not granted its key twice.
  if (!hasKeyGrantedFeatureUpdated || !hasUpdateLevelStatePatch) KeepFirstOfEachLevel(levelStates);
  if (!hasKeyGrantedFeatureUpdated) GrantEarnedKeys(levelStates);
  hasKeyGrantedFeatureUpdated = true;
  hasUpdateLevelStatePatch = true;
}

}  // namespace pan
