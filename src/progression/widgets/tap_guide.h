#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/hand_beside.h"

namespace pan {

/// Dims a panel except for one thing, points at that, and takes the one tap that it asks for.
class TapGuide final : public Component {
 public:
  void PointAt(Node& thing, std::function<void()> onTap = {});
  void OnClick();
  HANDLERS(OnClick)

 private:
  void LateUpdate() override;
  void FollowTarget();
  void OnDestroy() override;
  /// Gives the target back its own layer.
  void Release();

  /// The button over the target, with the hand and the words.
  Ref<Node> spot;
  /// Beside the spot, so that it hides nothing of what it points at.
  Ref<Node> hand;
  FIELDS(spot, hand)

  Ref<Node> target;
  int targetsOwnLayer = 0;
  std::function<void()> action;
  HandBeside beside;
};

}  // namespace pan
