/*
 * Sets the loaded restaurant records beside the stages stored in the save to tell what a
 * restaurant offers and how far the player has come. `LoadRestaurants` has to fill the list first;
 * until then lookups find nothing and fall back to a blank record or a default. Unlocking builds
 * on the level queries through `ReachedLevel`. The setters write the save before they call
 * `OnProgressSet`, so an override sees the new value.
 */
#include "core/player/progress_view.h"

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/event_data_controller.h"
#include "core/remote/content_source.h"
#include "core/saturating.h"
#include "engine/base/log.h"

namespace pan {
namespace {

constexpr int kLevelsOfUnknownRestaurant = 10;
/// Far more than any restaurant has. Scans over the levels must end, whatever was downloaded.
constexpr int kMostLevels = 1000;

constexpr ByTier<float> kWorkTimeFactor{.easier = 0.7f, .normal = 1, .harder = 1.15f};
constexpr ByTier<double> kFoodValueFactor{.easier = 1.5, .normal = 1, .harder = 1};

}  // namespace

ProgressView& ProgressView::For(bool isEvent) {
  if (isEvent) return *EventDataController::instance;
  return *DataController::instance;
}

// Replaces the whole list, so pointers and references to its records no longer hold afterwards.
// The first gap ends the table: with chapters 1, 2 and 4 present, only 1 and 2 load.
void ProgressView::LoadRestaurants(const RestaurantTable& table) {
  restaurantDatas.clear();
  for (int chapter = table.firstChapter;; ++chapter) {
    std::optional<RestaurantData> restaurant;
    table.source(fmt::format("res_config_{}", chapter)).Read([&](std::string_view text) {
      // A text that is too short leaves `restaurant` empty without throwing, so `Read` does not go
      // on to the shipped file and the table ends here.
      if (text.size() >= table.shortestText) restaurant = FromJson<RestaurantData>(text);
    });
    if (!restaurant) return;
    restaurant->conversTimeValue = std::max(restaurant->conversTimeValue, 1);
    restaurantDatas.push_back(std::move(*restaurant));
  }
}

const RestaurantData* ProgressView::GetRestaurantById(int id) const {
  return FindIn(restaurantDatas, &RestaurantData::id, id);
}

const RestaurantData& ProgressView::RestaurantOf(int chapter) const {
  static const RestaurantData kBlank;
  const RestaurantData* restaurant = GetRestaurantById(chapter);
  if (!restaurant) Log::Error("there is no restaurant {}", chapter);
  return restaurant ? *restaurant : kBlank;
}

int ProgressView::GetTotalLevelsPerRestaurant(int chapter) const {
  const RestaurantData* restaurant = GetRestaurantById(chapter);
  return restaurant ? std::min(restaurant->LevelCount(), kMostLevels) : kLevelsOfUnknownRestaurant;
}

std::string ProgressView::GetGamePlayScene(int chapter) const {
  const RestaurantData* restaurant = GetRestaurantById(chapter);
  return restaurant ? restaurant->sceneName : "";
}

void ProgressView::SetLevelState(int chapter, int levelId, int value) {
  gameData.SetLevelState(chapter, levelId, value, true);
  OnProgressSet();
}

int ProgressView::GetHighestLevel(int chapter) {
  for (int level = GetTotalLevelsPerRestaurant(chapter); level > 1; --level) {
    if (GetLevelState(chapter, level) > 0) return level;
  }
  return 1;
}

int ProgressView::GetNextLevel(int chapter) {
  const int last = GetTotalLevelsPerRestaurant(chapter);
  if (last < 1) return 1;
  // The last level's stages count the completed passes. With stages 2, 2, 1, 1 that is 1, and
  // level 3 is next; with 1, 1, 1, 1 a new pass starts at level 1. The loop ends at `last` at the
  // latest, where both counts are equal.
  const int passesDone = GetLevelState(chapter, last);
  int level = 1;
  while (GetLevelState(chapter, level) > passesDone) ++level;
  return level;
}

int ProgressView::GetFocusKeyLevel(int chapter) {
  const std::optional<int> level = FirstLevelWithoutKey(chapter);
  return level ? *level : GetNextLevel(chapter);
}

bool ProgressView::HasEarnedKey(int chapter, int levelId) {
  const int stagesDone = GetLevelState(chapter, levelId);
  if (stagesDone == 0) return false;
  const LevelPtr level = GetLevel(chapter, levelId);
  // Without content there is no threshold to compare with, so one stage is enough.
  return !level || stagesDone >= level->key;
}

std::optional<int> ProgressView::FirstLevelWithoutKey(int chapter) {
  const int last = GetTotalLevelsPerRestaurant(chapter);
  for (int level = 1; level <= last; ++level) {
    if (!HasEarnedKey(chapter, level)) return level;
  }
  return std::nullopt;
}

void ProgressView::SetMachineLevel(int machineId, int level) {
  gameData.SetMachineState(machineId, level);
  OnProgressSet();
}

float ProgressView::GetMachineWorkTime(int machineId, bool ignoreNoobMode) const {
  return CurrentRestaurant().GetWorkTime(machineId) * kWorkTimeFactor[ignoreNoobMode ? PlayerTier::Normal : Tier()];
}

int ProgressView::GetFoodValue(std::span<const int> ingredientIds) const {
  double gold = 0;
  for (const int ingredientId : ingredientIds) gold += GetIngredientValue(ingredientId);
  // The factor applies to the sum, not to each ingredient: 10 and 15 at the easier tier make 37.5
  // before the conversion to int.
  return SaturatingInt(gold * kFoodValueFactor[Tier()]);
}

bool ProgressView::IsMachineUnlocked(int machineId, int chappter, int currentLevel) {
  return RestaurantOf(chappter).MachineOf(machineId).IsUnlocked(ReachedLevel(chappter, currentLevel));
}

bool ProgressView::IsIngredientUnlocked(int ingredientId, int currentLevel) {
  return CurrentRestaurant().IngredientOf(ingredientId).IsUnlocked(ReachedLevel(currentChapter, currentLevel));
}

// With ten levels and stages on 1 to 3 only, the highest is 3 and the next 4, so the result is 3.
// Once all ten have a stage, the next is no longer above the highest and the result is 11, one
// past the last. `highest > 1` keeps an untouched restaurant, where both are 1, from counting as
// played through.
int ProgressView::ReachedLevel(int chapter, int currentLevel) {
  const int highest = GetHighestLevel(chapter);
  const bool playedThrough = highest > 1 && highest >= GetNextLevel(chapter);
  return std::max(playedThrough ? GetTotalLevelsPerRestaurant(chapter) + 1 : highest, currentLevel);
}

}  // namespace pan
