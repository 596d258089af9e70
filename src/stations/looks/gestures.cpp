/*
 * Builds each gesture from two keyed tweens, the second started by the end of the first. Every
 * value is worked out from the resting pose, not from the node's present one, so repeated taps
 * cannot add up.
 */
#include "stations/looks/gestures.h"

#include "engine/animation/tween.h"

namespace pan {
namespace {

constexpr float kBounceScale = 1.05;

/// Takes `apply` from 0 to 1 and back.
void OutAndBack(Node& node, const char* key, GestureTiming timing, const std::function<void(float)>& apply) {
  Tween::Value(node, 0, 1, timing.out, apply).Eased(Ease::OutQuint).Keyed(key).Then([&node, key, timing, apply] {
    Tween::Value(node, 1, 0, timing.back, apply).Eased(Ease::InQuint).Keyed(key);
  });
}

}  // namespace

RestingPose RestingPose::Of(const Node& node) { return {.position = node.position, .z = node.z, .scale = node.scale}; }

void Bounce(Node& node, const RestingPose& rest, GestureTiming timing) {
  // A node that rests at scale 2 peaks at 2.1.
  OutAndBack(node, "bounce", timing, [&node, rest](float t) { node.SetScale(rest.scale * Lerp(1, kBounceScale, t)); });
}

void Hop(Node& node, const RestingPose& rest, HopShape shape) {
  OutAndBack(node, "hop", {}, [&node, rest, shape](float t) {
    // Only the height is added to the resting position; `z` moves to an absolute value.
    node.SetPosition(rest.position + Vec2{0, shape.height * t});
    node.z = Lerp(rest.z, shape.z, t);
  });
}

}  // namespace pan
