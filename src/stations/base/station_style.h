/// How a kind of station looks and sounds while it works. The defaults are those of a plain frying pan.
#pragma once

#include <optional>
#include <string_view>

#include "stations/base/kitchen_piece.h"

namespace pan {

/// The turns in a station's day.
enum class Moment { Emptied, Filled, Completed, Burned, Revived };

/// A clip to play. One without a name leaves the last one running.
struct Move {
  std::string_view clip;
  bool loop = false;
};
constexpr Move kCarryOn;
constexpr Move Looped(std::string_view clip) { return {.clip = clip, .loop = true}; }
constexpr Move Once(std::string_view clip) { return {.clip = clip}; }

struct Moves {
  Move emptied = Looped("idle");
  Move filled = Looped("lv1");
  Move completed = Looped("lv2");
  Move burned = Looped("lv3");
  /// By default as on completion.
  std::optional<Move> revived;

  constexpr Move At(Moment moment) const {
    switch (moment) {
      case Moment::Emptied: return emptied;
      case Moment::Filled: return filled;
      case Moment::Completed: return completed;
      case Moment::Burned: return burned;
      case Moment::Revived: break;
    }
    return revived.value_or(completed);
  }
};

/// When a station's tap area is on. While it is off, a tap goes to whatever lies behind.
enum class TapPolicy {
  Always,
  /// On from the start and from each completion, until the dish leaves.
  UntilEmptied,
  /// The same, and off during the first cooking too.
  WhileReady,
};

enum class Channel {
  /// Falls silent while the game is frozen.
  Own,
  OwnUnpaused,
  Shared,
};

/// What the animation does when the level ends.
enum class Curtain { Freeze, CarryOn, Rest };

struct StationStyle {
  /// For what is cooking, and for the station itself.
  Moves contents;
  Moves body;
  /// When set, the contents' cooking clip was drawn for that many seconds of cooking, and is stretched to fit.
  std::optional<float> cookingClipSeconds;
  TapPolicy tapArea = TapPolicy::Always;
  Channel channel = Channel::Own;
  Channel serveChannel = Channel::Own;
  Curtain atLevelEnd = Curtain::Freeze;
  Vec2 instantCookOffset;
  UpgradeDisplay upgrade;
};

}  // namespace pan
