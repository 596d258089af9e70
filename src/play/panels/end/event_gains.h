#pragma once

#include "engine/scene/component.h"

namespace pan {

/// The icons of the passes and the leaderboard in which a win has earned points. Each has an "Icon" that can wobble
/// and a "Gain" label.
class EventGains final : public Component {
 public:
  /// Call it before the win is counted.
  void Show(bool isFirstWin, int dishes);
  void React();

 private:
  Ref<Node> eventPassIcon;
  Ref<Node> christmasNightIcon;
  Ref<Node> easterDayPassIcon;
  Ref<Node> superChefIcon;
  FIELDS(eventPassIcon, christmasNightIcon, easterDayPassIcon, superChefIcon)
};

}  // namespace pan
