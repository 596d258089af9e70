/// The small movements with which things in a kitchen answer the player. Each ends where the thing rests, however
/// often it is interrupted.
#pragma once

#include "engine/base/geometry.h"

namespace pan {

class Node;

struct RestingPose {
  static RestingPose Of(const Node& node);

  Vec2 position;
  float z = 0;
  Vec2 scale{1, 1};
};

/// Seconds out and back.
struct GestureTiming {
  float out = 0.1;
  float back = 0.1;
};

/// Swells a little: "I heard you".
void Bounce(Node& node, const RestingPose& rest, GestureTiming timing = {});

/// Jumps up, and forward to `z`: "look here first".
struct HopShape {
  float height = 0.32_wu;
  float z = -2;
};
void Hop(Node& node, const RestingPose& rest, HopShape shape = {});

}  // namespace pan
