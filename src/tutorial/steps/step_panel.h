#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

/// Lays a step's panel over its target, which may be in the world or on a canvas: the button and its hand on the
/// target's tap area, a frame around it, and the dimming everywhere else.
class StepPanel final : public Component {
 public:
  /// Without one, the button stays where the panel's layout put it.
  Ref<Node> target;
  Ref<Node> spot;
  Ref<Node> frame;
  /// Above, below, left and right of the spot.
  std::vector<Ref<Node>> dims;
  /// Canvas units added around the target on each side.
  float margin = 0.14_wu;
  FIELDS(target, spot, frame, dims, margin)

 private:
  void LateUpdate() override;
  Rect TargetRect() const;
};

}  // namespace pan
