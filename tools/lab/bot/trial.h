/// Puts a player with a given history in front of one stage, without the menus.
#pragma once

#include <map>

#include "core/content/level_data.h"
#include "core/content/restaurant_data.h"
#include "core/player/player_tier.h"
#include "lab/bot/bot.h"

namespace pan::lab {

/// Upgrade levels by station or ingredient id; whatever is missing is at level 1.
using Upgrades = std::map<int, int>;

/// The numbers of all restaurants, the event ones last.
std::vector<int> AllChapters();

/// The gold that winning a stage pays at the very least.
int LeastPay(const LevelData& level, int stage);

/// What a player owns on reaching `level` who has spent `gold` in the restaurant's recommended order.
Upgrades BuyUpgrades(const RestaurantData& restaurant, int level, int gold);

/// Everything in a restaurant of the running game at one upgrade level.
Upgrades AllUpgradedTo(int chapter, int level);

struct Trial {
  LevelPtr level;
  /// 0 to 2.
  int stage = 0;
  Upgrades upgrades;
  uint64_t seed = 1;
  BotStyle style;
  /// The stage proofs hold for the hardest tier that the game can lean to.
  PlayerTier tier = PlayerTier::Harder;
};

/// Loads the player's data, if the login screen has not, without going on to the menu.
void LoadPlayer();

/// Opens the level's ordinary scene for the present player, and steps until it has started.
void EnterLevel(Driver& driver, LevelPtr level);

/// Replaces the player with one of the trial's tier who has just reached the stage, and enters it.
void EnterTrial(Driver& driver, const Trial& trial);
StageResult PlayTrial(Driver& driver, const Trial& trial);

}  // namespace pan::lab
