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
  /// What else the words speak of ("Tap the toaster to put the toast on a plate"), which the hand keeps off as it
  /// keeps off the orders and the piece tapped next.
  std::vector<Ref<Node>> names;
  FIELDS(target, spot, shield, frame, dims, hand, more, margin, names)

  /// A panel whose tap does nothing in the room only talks: a tap anywhere goes on, and the hand stays away. A panel
  /// without a target always talks. Set before the panel first shows.
  void Talk() { talks = true; }
  bool Talks() const { return talks || !target; }
  /// What the next step points at, which the words lead to ("Tap the bread to put a slice in the toaster").
  void LeadsTo(Ref<Node> next) { leadsTo = std::move(next); }
  /// What the hand keeps off: the orders, what the words name and what the next step points at.
  std::vector<Ref<Node>> Named() const;
  /// The target's tap area, widened to what shows with it: the icon at the end of a bar, a station's clock.
  Rect TargetRect() const { return AreaOf(*target); }
  /// The same for any node.
  static Rect AreaOf(const Node& thing);

 private:
  void Start() override;
  void LateUpdate() override;
  /// The kitchen's other pieces, which the hand rather keeps off too.
  std::vector<Rect> Unnamed() const;
  bool talks = false;
  Ref<Node> leadsTo;
  HandBeside beside;
};

}  // namespace pan
