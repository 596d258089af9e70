#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace pan {

/// Slides its node, never more than it must, until the whole of it shows on the screen: a speech bubble whose speaker
/// stands near an edge. In a scroll view it keeps within the view's window too, out of its clearance, which something
/// else lies over.
/// Where the node is placed by other means as well, their place is taken as the start each frame.
class KeepOnScreen final : public Component {
 public:
  /// What stays free between the node and the screen's edges.
  Vec2 margin{16, 16};
  /// How far it may slide at most, in the world, so that it stays beside what it speaks for when that goes off the
  /// screen; 0 for as far as it must. Beyond it the node hides rather than show cut by the edge.
  float reach = 0;
  FIELDS(margin, reach)

 private:
  void LateUpdate() override;
  /// Where the whole of it may stand, in the world.
  Rect Room() const;

  /// The slide of the last frame, in the parent's space, and where it left the node.
  Vec2 slide;
  Vec2 placed;
  /// Its own alpha, while it is hidden beyond its reach.
  std::optional<float> hiddenAlpha;
};

}  // namespace pan
