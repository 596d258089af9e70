#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/hand_beside.h"

namespace pan {

class Cover;

/// Lays a step's panel over its target, which may be in the world or on a canvas: the button on the target's tap
/// area, a frame around it, the hand beside it, and the dimming everywhere else.
class StepPanel final : public Component {
 public:
  /// Without one, the button stays where the panel's layout put it.
  Ref<Node> target;
  Ref<Node> spot;
  /// What keeps taps from the room.
  Ref<Cover> shield;
  Ref<Node> frame;
  /// Above, below, left and right of the spot.
  std::vector<Ref<Node>> dims;
  /// Its fingertip touches the target's edge and the rest stays outside, so that the player sees what it points at.
  Ref<Node> hand;
  /// "Tap to continue", shown on a panel that only talks.
  Ref<Node> more;
  /// Canvas units added around the target on each side.
  float margin = 0.14_wu;
  FIELDS(target, spot, shield, frame, dims, hand, more, margin)

  /// A panel whose tap does nothing in the room only talks: a tap anywhere goes on, and the hand stays away. A panel
  /// without a target always talks. Set before the panel first shows.
  void Talk() { talks = true; }
  bool Talks() const { return talks || !target; }
  /// The target's tap area, widened to what shows with it: the icon at the end of a bar, a station's clock.
  Rect TargetRect() const { return AreaOf(*target); }
  /// The same for any node.
  static Rect AreaOf(const Node& thing);

 private:
  void Start() override;
  void LateUpdate() override;
  std::vector<Rect> AroundTheTarget() const;
  bool talks = false;
  HandBeside beside;
};

}  // namespace pan
