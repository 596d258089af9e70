// Stages, keys, restaurants and zones.
#include <numeric>

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/data/preferences.h"

namespace pan {
namespace {

constexpr int kZones = chapterStartOfZone.size();

/// Where older versions kept the flag.
IntPref OldRestaurantReward(int chapter) { return IntPref(fmt::format("res_reward{}", chapter)); }

}  // namespace

void DataController::SetLevelState(const LevelData& levelData, int chapter, int levelId) {
  // The stored state counts finished stages, and this call adds one. With `levelData.key` at 3, a
  // state of 2 becomes 3 and grants the key, while a state of 1 becomes 2 and does not.
  const int stagesDone = GetLevelState(chapter, levelId) + 1;
  gameData.SetLevelState(chapter, levelId, stagesDone, stagesDone >= levelData.key);
}

LevelPtr DataController::GetLevel(int chapter, int levelId) const {
  return LevelDataController::instance->GetLevelData(chapter, levelId);
}

int DataController::GetTotalStageGranted(int chapter) const {
  int stages = 0;
  for (const LevelState& state : gameData.levelStates) {
    // The clamp keeps a stored count outside the range from lowering the sum or adding more than
    // one level's stages.
    if (state.chapterId == chapter) stages += std::clamp(state.level, 0, kStagesPerLevel);
  }
  return stages;
}

int DataController::GetRestaurantKeyGranted(int chapterId) {
  const auto hasKey = [=](const LevelState& state) { return state.chapterId == chapterId && state.hasKeyGranted; };
  return static_cast<int>(std::ranges::count_if(gameData.levelStates, hasKey));
}

int DataController::GetTotalKeyGranted() {
  int total = 0;
  for (const RestaurantData& restaurant : restaurantDatas) {
    const int keys = GetRestaurantKeyGranted(restaurant.id);
    // The first restaurant without a key ends the count: keys of 5, 0 and 7 give 5. The order of
    // `restaurantDatas` therefore matters.
    if (keys == 0) break;
    total += keys;
  }
  return total;
}

// Searches the zone from its last chapter downwards, so the latest unlocked restaurant with a key
// still to earn wins. The zone's start value is itself excluded, as in `GetZoneIndexByChapter`. An
// invalid zone is treated as zone 0, and -1 means that no level was found.
int DataController::GetFocusKeyLevelOfZone(int zone) {
  if (zone < 0 || zone >= kZones) zone = 0;
  const int last = zone + 1 < kZones ? chapterStartOfZone.at(zone + 1) : MAX_RESTAURANT;
  for (int chapter = last; chapter > chapterStartOfZone.at(zone); --chapter) {
    if (!IsRestaurantUnlocked(chapter)) continue;
    if (const std::optional<int> level = FirstLevelWithoutKey(chapter)) return *level;
  }
  return -1;
}

int DataController::GetLevelIndex(int chapter, int id) {
  // Chapter 3 sums entries 0, 1 and 2 of `countLevelChap` and adds the id. The clamp limits how
  // far into the table an odd chapter can reach.
  const int earlier = std::clamp(chapter, 0, MAX_RESTAURANT + 1);
  return std::accumulate(countLevelChap.begin(), countLevelChap.begin() + earlier, id);
}

Text DataController::GetLevelText(int chapter, int id) {
  // Shows the stage to play next; a level with all stages done keeps showing the last one.
  const int stage = std::min(GetLevelState(chapter, id) + 1, kStagesPerLevel);
  return Tr("common_level_stage", GetLevelIndex(chapter, id), stage);
}

int DataController::GetMaxPassedLevelToInt() {
  int chapter = 1;
  while (IsRestaurantUnlocked(chapter + 1)) ++chapter;
  const int index = GetLevelIndex(chapter, GetHighestLevel(chapter));
  // Opening the second restaurant does not count as playing its first level.
  return index == GetLevelIndex(2, 1) && GetLevelState(2, 1) == 0 ? index - 1 : index;
}

// An id that has passed the key test is remembered in `resUnlocked`, so later calls skip the key
// count. Ids above `MAX_RESTAURANT` are refused, which also ends the loop in
// `GetMaxPassedLevelToInt`.
bool DataController::IsRestaurantUnlocked(int id) {
  const RestaurantData* restaurant = GetRestaurantById(id);
  if (id > MAX_RESTAURANT || !restaurant) return false;
  if (Holds(resUnlocked, id)) return true;
  if (GetTotalKeyGranted() < restaurant->keyRequired) return false;
  resUnlocked.push_back(id);
  return true;
}

int DataController::GetHighestRestaurant() {
  int unlocked = 0;
  for (int chapter = 1; chapter <= MAX_RESTAURANT; ++chapter) unlocked += IsRestaurantUnlocked(chapter);
  return unlocked;
}

int DataController::HighestRestaurant() {
  // A reference, so the recomputed or capped value is written back to the game data. It is
  // recomputed when unset or when the current chapter has overtaken it.
  int& highest = gameData.highestRestaurant;
  if (highest <= 0 || highest < currentChapter) highest = GetHighestRestaurant();
  highest = std::min(highest, MAX_RESTAURANT);
  return highest;
}

void DataController::SetHighestRestaurant(int value) {
  // The stored value can only rise here, and one past the last restaurant is ignored.
  if (value <= MAX_RESTAURANT) gameData.highestRestaurant = std::max(gameData.highestRestaurant, value);
}

// A start value belongs to the zone before it. With starts 0, 5 and 10, chapter 5 gives zone 0 and
// chapter 6 gives zone 1.
int DataController::GetZoneIndexByChapter(int chapter) {
  if (chapter > MAX_RESTAURANT) return 0;
  int zone = kZones - 1;
  while (zone > 0 && chapter <= chapterStartOfZone.at(zone)) --zone;
  return zone;
}

bool DataController::HasRestaurantRewarded(int chapterId) {
  // A flag found in the old preference is carried into the game data when asked for; unlike
  // `SetRestaurantRewarded`, this does not call `SaveData`.
  if (OldRestaurantReward(chapterId).Get() == 1) gameData.SetRestaurantRewarded(chapterId);
  return gameData.HasRestaurantRewarded(chapterId);
}

void DataController::SetRestaurantRewarded(int chapterId) {
  gameData.SetRestaurantRewarded(chapterId);
  SaveData();
}

bool DataController::HasRestaurantTutorial(int id) { return AddOnce(gameData.completedTutorials, id); }

}  // namespace pan
