/// What each stage is meant to be, before any bot has tried it. All of it is plain, repeatable calculation.
#pragma once

#include "core/content/level_data.h"
#include "levels/design.h"

namespace pan::levels {

struct StagePlan {
  int level = 1;
  int stage = 0;
  StageGoal goal = StageGoal::Gold;
  StageLimit limit = StageLimit::Customers;
  StageRule rule = StageRule::None;
  /// Dishes ordered a minute.
  float pace = 10;
  float dishesPerCustomer = 1;
  float seconds = 60;
  float patience = 35;
  /// The goal, as a share of what an unhurried but practised player collects.
  float share = 0.7;
};

StagePlan PlanStage(const RestaurantDesign& design, int level, int stage);

/// A level with everything but its stages.
LevelData BlankLevel(const RestaurantDesign& design, int level);

/// Writes the plan into its stage of `level`, with the goal that a player would reach who served everyone.
void WriteStage(const RestaurantDesign& design, const std::vector<MenuItem>& menu, const StagePlan& plan,
                LevelData& level);

/// A goal that is `share` of `score`, in round figures.
int GoalFor(const StagePlan& plan, int score);

}  // namespace pan::levels
