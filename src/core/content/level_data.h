#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/content/clamped_at.h"
#include "core/content/level_id.h"
#include "engine/base/fields.h"

namespace pan {

/// What a stage asks the player to collect.
enum class StageGoal { None = 0, Gold = 1, Hearts = 2, Dishes = 3 };
ENUM_NAMES(StageGoal, None, Gold, Hearts, Dishes);

/// What runs out.
enum class StageLimit { None = 0, Seconds = 1, Customers = 2 };
ENUM_NAMES(StageLimit, None, Seconds, Customers);

/// What must not happen.
enum class StageRule { None = 0, NoBurn = 1, NoThrow = 2, NoLostCustomer = 3 };
ENUM_NAMES(StageRule, None, NoBurn, NoThrow, NoLostCustomer);

/// One level's content. Each list has an entry for each of the three stages, and the getters answer for the stage that
/// the player would play now, so their answers change when a win is recorded.
struct LevelData {
  int chapter = 1;
  int id = 1;
  /// The number of stages that earns the level's key.
  int key = 1;
  std::vector<int> objectiveType{1, 1, 1};
  std::vector<int> objective{10, 10, 10};
  std::vector<int> limitType{1, 1, 1};
  std::vector<int> limit{10, 10, 10};
  std::vector<int> conditionType{1, 1, 1};
  std::vector<int> experiences{50, 50, 50};
  /// A level may add three more, for players who come back from later levels.
  std::vector<std::string> waves;
  std::vector<std::string> foodSpawnPercents;
  std::vector<float> customerSpeed{0, 0, 0};
  std::vector<int> customerIntervals{5, 5, 4};
  std::vector<int> customerWaitTime{30, 30, 30};
  std::vector<int> gemreward{0, 0, 0};

  LevelId Id() const { return {chapter, id}; }
  bool IsEvent() const { return chapter >= kFirstEventChapter; }

  /// The stages done, 0 to 3. Always from the main save, so an event level stays at its first stage.
  int Stars() const;
  /// 0 to 2.
  int StageIndex() const;
  bool IsKeyGranted() const;
  bool IsJustGrantKey() const;

  StageGoal ObjectiveType() const;
  int Objective() const { return ClampedAt(objective, StageIndex()); }
  StageLimit LimitType() const;
  int Limit() const { return ClampedAt(limit, StageIndex()); }
  StageRule ConditionType() const;
  int GetRewardExperience() const { return ClampedAt(experiences, StageIndex()); }
  int GetRewardGem() const { return ClampedAt(gemreward, StageIndex()); }
  std::string GetCurrentWave() const { return ClampedAt(waves, StageIndex()); }
  std::string GetFoodSpawnPercent() const { return ClampedAt(foodSpawnPercents, StageIndex()); }
  /// In world units a second.
  float GetCustomerSpeed() const { return ClampedAt(customerSpeed, StageIndex()); }
  int GetCustomerAppearInterval() const { return ClampedAt(customerIntervals, StageIndex()); }
  /// In seconds, adjusted to the player's tier.
  int GetCustomerWaitTime() const;

  FIELDS(chapter, id, key, objectiveType, objective, limitType, limit, conditionType, experiences, waves,
         foodSpawnPercents, customerSpeed, customerIntervals, customerWaitTime, gemreward)
};

/// Levels are shared and never change.
using LevelPtr = std::shared_ptr<const LevelData>;

/// How the last level went, for the offers that follow it.
struct PlayedLevelData {
  int chapter = 0;
  int id = 0;
  /// 1 for a win.
  int result = 0;
  /// The item that would have helped.
  int loseType = 0;
  std::vector<int> UsedBoosterList;
};

}  // namespace pan
