/*
 * Finds and parses level content, and carries a level's boosters and earnings between the kitchens
 * and the menus. A lookup turns chapter and level into a key, asks the content service for that
 * key and parses what it gets; only `GetLevelData` keeps the result. Earnings sit in memory or in
 * the main save, and moving them empties the one as it fills the other, so nothing is credited
 * twice. The earnings and recommendation methods reach through `DataController::instance`, which
 * must exist by then.
 */
#include "core/player/level_data_controller.h"

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/remote/firebase_service_controller.h"
#include "core/saturating.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace pan {
namespace {

// Chapter 2 and level 7 give "level_2_7", the name under which the content is looked up.
std::string KeyOf(int chapter, int levelId) { return fmt::format("level_{}_{}", chapter, levelId); }

LevelPtr Read(const ContentSource& source) {
  if (std::optional<LevelData> level = source.TryParse<LevelData>())
    return std::make_shared<LevelData>(std::move(*level));
  Log::Warning("{} has no content", source.key);
  return nullptr;
}

std::vector<LevelData> ReadFolder(std::string_view folder) {
  std::vector<LevelData> levels;
  for (const std::string& name : Assets::List(folder, ".json")) {
    levels.push_back(FromJson<LevelData>(Assets::Read(name).value_or("")));
  }
  // Sorted by id, because a listing by name can put level 10 before level 2.
  std::ranges::sort(levels, {}, &LevelData::Id);
  return levels;
}

}  // namespace

void LevelDataController::LoadLevel(int chapter, int levelId) {
  // Reads the content anew, past the map, and keeps the former level when there is none.
  if (LevelPtr level = ReadLevel(chapter, levelId)) currentLevel = std::move(level);
}

LevelPtr LevelDataController::GetLevelData(int chapter, int levelId) {
  // The reference is to the map's own slot, so assigning to it fills the memory. A failed read
  // leaves the slot null and is tried again at the next call. Callers share one level object.
  LevelPtr& level = levelsData[{chapter, levelId}];
  if (!level) level = ReadLevel(chapter, levelId);
  return level;
}

LevelPtr LevelDataController::GetEventLevelData(int chapter, int levelId) {
  return Read(FirebaseServiceController::GetEventLevelData(KeyOf(chapter, levelId)));
}

LevelPtr LevelDataController::ReadLevel(int chapter, int levelId) {
  return Read(FirebaseServiceController::GetLevelData(KeyOf(chapter, levelId)));
}

std::vector<LevelData> LevelDataController::LoadAllLevels() { return ReadFolder("content/LevelsData"); }

std::vector<LevelData> LevelDataController::LoadAllEventsLevels() { return ReadFolder("content/Events/LevelsData"); }

void LevelDataController::KeepEarnings(int chapter) {
  LevelEarnings& kept = DataController::instance->gameData.levelEarnings;
  kept.chapter = chapter;
  // The exchange zeroes the counter as it is added: 50 kept and 30 collected become 80, and a
  // second call adds 0.
  kept.gold = SaturatingAdd(kept.gold, std::exchange(collectedGold, 0));
  kept.ruby = SaturatingAdd(kept.ruby, std::exchange(collectedRuby, 0));
}

bool LevelDataController::HasEarnings() const {
  const LevelEarnings& kept = DataController::instance->gameData.levelEarnings;
  return collectedGold != 0 || collectedRuby != 0 || kept.gold != 0 || kept.ruby != 0;
}

LevelEarnings LevelDataController::TakeEarnings() {
  // Empties the save's record while copying it. The chapter comes from that record, so it stays at
  // its default if `KeepEarnings` has not run.
  LevelEarnings earned = std::exchange(DataController::instance->gameData.levelEarnings, {});
  earned.gold = SaturatingAdd(earned.gold, std::exchange(collectedGold, 0));
  earned.ruby = SaturatingAdd(earned.ruby, std::exchange(collectedRuby, 0));
  return earned;
}

void LevelDataController::RemoveItem(int id) {
  if (const auto found = std::ranges::find(items, id); found != items.end()) items.erase(found);
}

bool LevelDataController::CheckItemActive(int id) const { return Holds(items, id); }

int LevelDataController::GetItemRandom() { return Random::Game().Pick(itemArray); }

int LevelDataController::GetRecommendItemId() const {
  if (!currentLevel) return 0;
  const ItemsData& table = DataController::instance->itemsData;
  // The gold goal is tested first. A level with both a gold goal and the no-burn rule gets the
  // anti-overcook booster only while double gold is locked.
  if (currentLevel->ObjectiveType() == StageGoal::Gold && table.IsItemUnlock(ItemId::kDoubleGold)) {
    return ItemId::kDoubleGold;
  }
  if (currentLevel->ConditionType() == StageRule::NoBurn && table.IsItemUnlock(ItemId::kAntiOvercook)) {
    return ItemId::kAntiOvercook;
  }
  return 0;
}

}  // namespace pan
