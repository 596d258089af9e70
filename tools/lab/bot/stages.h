#pragma once

#include <optional>

#include "engine/data/value.h"
#include "lab/bot/bot.h"

namespace pan::lab {

struct StagesOptions {
  /// All of them by default.
  std::optional<int> restaurant;
  int seeds = 1;
  BotStyle style;
  bool upgrades = true;
  /// Only the third stages of each restaurant's second half.
  bool hardestOnly = false;
};

/// `panmelody-lab stages`: the bot plays each stage as soon as it can be reached, at the hardest tier, with no items
/// and with only the upgrades that the first stages before it must have paid for.
Value PlayStages(const StagesOptions& options);

}  // namespace pan::lab
