#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class Cover;

/// Lays a step's panel over its target, which may be in the world or on a canvas: the button and its hand on the
/// target's tap area, a frame around it, and the dimming everywhere else.
class StepPanel final : public Component {
 public:
  /// Without one, the button stays where the panel's layout put it, and a tap anywhere on the panel is a tap on it:
  /// such a panel only talks, and asks for a tap to go on.
  Ref<Node> target;
  Ref<Node> spot;
  /// What keeps taps from the room.
  Ref<Cover> shield;
  Ref<Node> frame;
  /// Above, below, left and right of the spot.
  std::vector<Ref<Node>> dims;
  /// Canvas units added around the target on each side.
  float margin = 0.14_wu;
  FIELDS(target, spot, shield, frame, dims, margin)

 private:
  void Start() override;
  void LateUpdate() override;
  Rect TargetRect() const;
};

}  // namespace pan
