#pragma once

#include "core/rewards/reward_flight.h"

namespace pan {

/// The pause before a cover or a snapshot takes off.
constexpr double kTakeOffDelay = 0.1;

/// Swings a node to a point of the world in about `seconds`, landing once within `landingRadius`.
inline Routine SwingTo(Ref<Node> node, Vec2 target, float seconds, float landingRadius) {
  return FlyAlongCurve(node, SwingControl(node->WorldPosition(), target), target,
                       {.speed = 1 / seconds, .landingRadius = landingRadius});
}

}  // namespace pan
