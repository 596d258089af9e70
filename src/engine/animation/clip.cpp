/*
 * Evaluates a track's keys at one moment, leaving properties without keys as the pose already had
 * them.
 */
#include "engine/animation/clip.h"

namespace pan {

void Track::Sample(float seconds, float clipLength, Pose& pose) const {
  const auto sample = [&](const Keys<float>& keys, float& value) {
    if (keys) value = keys.At(seconds, clipLength, ease);
  };
  sample(x, pose.offset.x);
  sample(y, pose.offset.y);
  sample(rotation, pose.rotation);
  // Both axes first, so that keys for a single one override it.
  if (scale) pose.scale = Vec2::All(scale.At(seconds, clipLength, ease));
  sample(scaleX, pose.scale.x);
  sample(scaleY, pose.scale.y);
  if (tint) pose.tint = tint.At(seconds, clipLength, ease);
  if (alpha) pose.tint.a = Clamp01(alpha.At(seconds, clipLength, ease));
}

}  // namespace pan
