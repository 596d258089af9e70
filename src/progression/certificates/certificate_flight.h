#pragma once

#include "engine/animation/tween.h"

namespace pan {

/// The pause before a cover or a snapshot takes off.
constexpr double kTakeOffDelay = 0.1;

/// Swings a node to a point of the world. However long a frame takes, it arrives.
inline Tween SwingTo(Node& node, Vec2 target, float seconds) {
  const Vec2 start = node.WorldPosition();
  return Tween::Curve(node, {(start.x + target.x) / 2, (start.y + target.y) / 3}, target, seconds);
}

}  // namespace pan
