/// When an event restaurant is open, and what its key boxes hold. Rules only, apart from the screens that show them.
#pragma once

#include <optional>
#include <vector>

#include "core/rewards/reward_panel_controller.h"
#include "engine/data/preferences.h"

namespace pan {

namespace prefs {
/// The furthest event level that the player has started: the restaurant's hundred and the level, 5001 for 51-1.
inline const IntPref kCurrentLevel{"current_level"};
}  // namespace prefs

/// Each restaurant's week begins at its stamp, which the event save keeps; the restaurant is open for the first three
/// days of it.
struct EventRestaurantWeek {
  static constexpr double kOpenSeconds = 3.0 * 24 * 60 * 60;

  /// The stamp of that restaurant's week; none for a restaurant that has no week of its own.
  static const FloatPref* StampOf(int eventResId);
  /// For the restaurant, at the UTC stamp `now`.
  static EventRestaurantWeek Of(int eventResId, double now);

  /// Seconds since the week began; negative for a stamp in the future.
  double age = kOpenSeconds;

  bool IsOpen() const { return age >= 0 && age < kOpenSeconds; }
  /// Never below zero.
  double SecondsLeft() const;
};

/// What the box that closes a segment pays, by the highest level played when it opens. Nothing for other levels.
std::optional<RewardOffer> EventBoxReward(int highest);

/// What a box that cannot open yet shows of its reward, by the highest level played.
struct EventBoxPreview {
  int rubyAmount = 0;
  int unlimitedEnergyMinutes = 0;
  int itemAmount = 0;

  bool operator==(const EventBoxPreview&) const = default;
};
/// None from the last segment on.
std::optional<EventBoxPreview> EventBoxPreviewFor(int highest);

/// The level id that "current_level" counts in: hundreds for the restaurant, from 5001 for restaurant 51.
int CurrentLevelCode(int chapter, int levelId);

}  // namespace pan
