#pragma once

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace pan {

struct GameData;

/// What the shared panels ask of the main menu and its features, which they cannot name. Without a menu on show,
/// nothing answers.
struct MenuSignals {
  /// Either may come twice in a row.
  Signal<> hideBars;
  Signal<> showBars;
  /// The connection is back: collect what the return to the menu would have.
  Signal<> reloadMenu;

  /// The reward popup has opened, and now counts as the menu's tab.
  Signal<> rewardsShown;
  /// With the world position to fly from and the amount, just before the balance changes.
  Signal<Vec2, int> goldGranted;
  Signal<Vec2, int> rubyGranted;
  /// Before and after minutes of unlimited energy are added.
  Signal<> unlimitedEnergyComing;
  Signal<> unlimitedEnergyGranted;
  Signal<> energyMaximumRaised;
  /// After the caller's own callback. The harvest events open their last panel here.
  Signal<> rewardsClaimed;

  /// The watch-ads track has started the cooldown that it shares with the shop's video tile.
  Signal<> videoCooldownStarted;
  /// The track has opened the reward popup, and counts as the menu's tab 5.
  Signal<> videoTrackPaid;

  /// With the local save and the cloud copy. The player's choice goes to `DatabaseController::ProgressAfterLogin`.
  Signal<const GameData&, const GameData&> savesConflict;
  /// A new profile picture is in the data folder.
  Signal<> profileImageStored;
};

}  // namespace pan
