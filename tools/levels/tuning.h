#pragma once

#include "engine/data/value.h"
#include "lab/bot/trial.h"
#include "levels/stage_plan.h"

namespace pan::levels {

/// Sets goals by having bots play. A stage's goal is a share of the worst score of an unhurried bot and of the quick
/// one on each proving seed, with only the upgrades that the levels before have paid for. A stage in which they break
/// the rule, lose customers or take too long is eased and played again.
class Tuner {
 public:
  Tuner(const RestaurantDesign& design, const std::vector<MenuItem>& menu, const RestaurantData& restaurant)
      : design(design), menu(menu), restaurant(restaurant) {}

  /// Returns a summary. Throws when a stage cannot be made fair.
  Value Tune(std::vector<LevelData>& levels);

 private:
  void TuneStage(LevelData& level, int stage, const lab::Upgrades& upgrades);

  const RestaurantDesign& design;
  const std::vector<MenuItem>& menu;
  const RestaurantData& restaurant;
  lab::Driver driver;
  int easings = 0;
  std::vector<double> durations;
};

}  // namespace pan::levels
