#pragma once

#include <string>

#include "core/content/level_data.h"
#include "engine/data/preferences.h"

namespace pan {

/// What the stage being played asks for. It is read once, because the answers of `LevelData` change with a win.
struct Stage {
  Stage() = default;
  explicit Stage(const LevelData& data);

  /// As analytics knows it: "2_3_1" is level 3 of restaurant 2, played with one star.
  std::string LevelName() const;
  /// Counts the losses and quits since the stage was last won; for the same stage its key is "2.32".
  IntPref Attempts() const;

  LevelId id;
  /// The level's stars when it began, 0 to 3.
  int stars = 0;
  StageGoal goal = StageGoal::None;
  int objective = 0;
  StageLimit limitType = StageLimit::None;
  int limit = 0;
  StageRule rule = StageRule::None;
  /// In world units a second, and never 0.
  float customerSpeed = 2;
};

}  // namespace pan
