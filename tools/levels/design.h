/// The short table, written by hand in designs/, from which a restaurant's content and levels are generated.
#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace pan::levels {

struct IngredientDesign {
  int id = 0;
  std::string name;
  /// The level that brings it in.
  int unlock = 1;
  /// What it adds to a dish before any upgrade.
  int gold = 5;
  FIELDS(id, name, unlock, gold)
};

struct StationDesign {
  int id = 0;
  std::string name;
  int unlock = 1;
  /// Units and cooking time at each upgrade level. Plates take no time.
  std::vector<int> counts{1, 2, 3};
  std::vector<float> seconds{0, 0, 0};
  bool burns = false;
  FIELDS(id, name, unlock, counts, seconds, burns)
};

/// The first level at which each kind of stage may appear. Until then the goal is gold and the limit is customers.
struct Introductions {
  int dishGoal = 1;
  int timeLimit = 2;
  int heartGoal = 3;
  int noBurn = 4;
  int noThrow = 5;
  int noLostCustomer = 6;
  FIELDS(dishGoal, timeLimit, heartGoal, noBurn, noThrow, noLostCustomer)
};

/// A newcomer's first minutes: the first levels start slower and kinder than the plan, and come round to it.
struct FirstSteps {
  /// The levels that ease in; the one after them keeps to the plan.
  int levels = 0;
  /// At the first level, what the plan's pace and patience are multiplied by.
  float pace = 1;
  float patience = 1;
  FIELDS(levels, pace, patience)

  /// From the first level's factor to 1 at the level after the last that eases in.
  float Easing(float first, int level) const {
    if (level > levels) return 1;
    return first + (1 - first) * static_cast<float>(level - 1) / static_cast<float>(levels);
  }
};

struct RestaurantDesign {
  int id = 0;
  std::string name;
  std::string scene;
  /// The last level before each chest; the last of them is the restaurant's number of levels.
  std::vector<int> chests;
  /// Dishes ordered a minute, in the first stage of the first and of the last level.
  std::vector<float> pace{15, 28};
  /// Goals are multiplied by this.
  float strictness = 1;
  FirstSteps firstSteps;
  Introductions introduces;
  /// Levels whose first stage hosts a tutorial.
  std::vector<int> tutorials{1};
  /// Levels whose key takes two stages, or all three.
  std::vector<int> twoStageKeys;
  std::vector<int> threeStageKeys;
  /// In the order of the upgrade screens.
  std::vector<StationDesign> stations;
  std::vector<IngredientDesign> ingredients;
  FIELDS(id, name, scene, chests, pace, strictness, firstSteps, introduces, tutorials, twoStageKeys, threeStageKeys,
         stations, ingredients)

  int LevelCount() const { return chests.at(chests.size() - 1); }
  /// From 0 at the first level to 1 at the last.
  float Progress(int level) const { return static_cast<float>(level - 1) / (LevelCount() - 1); }
};

/// An orderable dish, as the kitchen's scene defines it.
struct MenuItem {
  int id = 0;
  std::vector<int> ingredientIds;
  int unlock = 1;
  /// Before any upgrade.
  int gold = 0;
};

}  // namespace pan::levels
