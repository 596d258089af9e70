#pragma once

#include <optional>

#include "core/rewards/reward_panel_controller.h"

namespace pan {

class LevelSelectorController;

/// The rubies and the random item of a chest that does not complete its restaurant.
RewardOffer ChestReward();

/// What the map's chests and the level list's key boxes have inside.
struct ChestContents {
  /// The last one of a restaurant holds its certificate, any other rubies and an item.
  bool completesRestaurant = false;
  /// Real seconds from closing the detail panel to the reward popup.
  double rewardDelay = 0;
  /// What a chest that was recorded open has promised; otherwise the reward is drawn as it is handed over.
  std::optional<RewardOffer> promised;
};

/// Shows the certificate, or else pays the reward and lets the list go on to its next segment. Either way it lifts the
/// menu's input blocker in the end.
void HandOverChest(LevelSelectorController& list, ChestContents contents);

}  // namespace pan
