#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/content/level_data.h"
#include "core/content/restaurant_data.h"
#include "core/save/game_data.h"

namespace pan {

struct ContentSource;

/// A save and the restaurants that it is about. The main and the event restaurants each have one, and a kitchen asks
/// `ProgressView::For(isEvent)` without caring which it gets. Station and ingredient ids are those of `currentChapter`.
class ProgressView {
 public:
  static ProgressView& For(bool isEvent);
  static ProgressView& OfChapter(int chapter) { return For(chapter >= kFirstEventChapter); }

  /// The restaurant being played or looked at.
  int currentChapter = -1;
  /// Loading and resetting replace its contents, never the object.
  GameData gameData;
  std::vector<RestaurantData> restaurantDatas;

  // Restaurants.
  const RestaurantData* GetRestaurantById(int id) const;
  /// For a restaurant that must exist. A missing one is logged as an error and answered with a blank record.
  const RestaurantData& RestaurantOf(int chapter) const;
  const RestaurantData& CurrentRestaurant() const { return RestaurantOf(currentChapter); }
  int GetTotalLevelsPerRestaurant(int chapter) const;
  const std::vector<int>& GetLevelProgressUnlock(int chapter) const { return RestaurantOf(chapter).levelProgressLock; }
  /// Empty when there is no such restaurant.
  std::string GetGamePlayScene(int chapter) const;

  // Levels and keys.
  /// Null when the level has no content.
  virtual LevelPtr GetLevel(int chapter, int levelId) const = 0;
  /// The stages done, 0 to 3.
  int GetLevelState(int chapter, int levelId) { return gameData.GetLevelState(chapter, levelId); }
  /// Sets the stages done and grants the key.
  void SetLevelState(int chapter, int levelId, int value);
  /// The highest level with a stage done; 1 when there is none.
  int GetHighestLevel(int chapter);
  /// Levels are played in passes, a stage at a time: this is the first that the current pass has not reached.
  int GetNextLevel(int chapter);
  /// The first level whose key is still to be earned, else the next level.
  int GetFocusKeyLevel(int chapter);
  virtual int GetRestaurantKeyGranted(int chapterId) = 0;
  virtual int GetTotalKeyGranted() = 0;

  // Stations.
  const MachineData* GetMachine(int machineId) const { return CurrentRestaurant().GetMachine(machineId); }
  const std::string& GetMachineName(int machineId) const { return CurrentRestaurant().GetMachineName(machineId); }
  int GetMachineLevel(int machineId) { return gameData.GetMachineState(machineId); }
  void SetMachineLevel(int machineId, int level);
  int GetMachineCount(int machineId) const { return CurrentRestaurant().GetMachineCount(machineId); }
  /// In seconds. `ignoreNoobMode` leaves the player's tier out of it.
  float GetMachineWorkTime(int machineId, bool ignoreNoobMode = false) const;
  /// Whether the player has come far enough, counting `currentLevel` as reached.
  bool IsMachineUnlocked(int machineId, int currentLevel) {
    return IsMachineUnlocked(machineId, currentChapter, currentLevel);
  }
  bool IsMachineUnlocked(int machineId, int chappter, int currentLevel);

  // Ingredients.
  const IngredientData* GetIngredient(int ingredientId) const {
    return CurrentRestaurant().GetIngredient(ingredientId);
  }
  const std::string& GetIngredientName(int ingredientId) const {
    return CurrentRestaurant().GetIngredientName(ingredientId);
  }
  int GetIngredientLevel(int ingredientId) { return gameData.GetIngredientState(ingredientId); }
  int GetIngredientValue(int ingredientId) const { return CurrentRestaurant().GetCurrentIngredientValue(ingredientId); }
  bool IsIngredientUnlocked(int ingredientId, int currentLevel);
  /// The gold that a dish of these ingredients pays.
  int GetFoodValue(std::span<const int> ingredientIds) const;

 protected:
  ~ProgressView() = default;

  /// The tier that shifts cooking times and the value of dishes.
  virtual PlayerTier Tier() const = 0;
  /// Runs after `SetLevelState` and `SetMachineLevel`.
  virtual void OnProgressSet() {}

  /// Where a table of restaurants comes from. It ends at the first number without content.
  struct RestaurantTable {
    ContentSource (*source)(const std::string& key);
    int firstChapter;
    /// A remote value shorter than this takes that restaurant, and those after it, out of the game.
    size_t shortestText;
  };
  void LoadRestaurants(const RestaurantTable& table);

  /// Whether the stages done earn the level's key.
  bool HasEarnedKey(int chapter, int levelId);
  std::optional<int> FirstLevelWithoutKey(int chapter);

 private:
  int ReachedLevel(int chapter, int currentLevel);
};

}  // namespace pan
