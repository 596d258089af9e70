#pragma once

#include "engine/base/random.h"
#include "levels/design.h"

namespace pan::levels {

/// The customers of one stage, in the form that a level stores.
struct Wave {
  std::string text;
  /// These fix how many of each dish are ordered, so a stage is the same when it is played again with more unlocked.
  std::string shares;
  int dishes = 0;
  /// What they are worth before any upgrade.
  int gold = 0;
};

/// Spreads about that many dishes, of those that `level` has unlocked, over the customers. Every line of the kitchen
/// gets its share of the work, new dishes are favoured, and the first customers want little.
Wave MakeWave(const std::vector<MenuItem>& menu, int level, int customers, int dishes, Random& random);

}  // namespace pan::levels
