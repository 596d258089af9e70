#pragma once

#include <array>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;
class Image;

/// A place at the counter. It owns the order bubble, which each customer borrows while sitting there.
class SeatController final : public Component {
 public:
  /// Shows an empty bubble at its full size, with a full patience bar.
  void OpenBubble();
  void UpdateWaitBar(float fillAmount);
  /// One of the bubble's clips, "Appear" or "Disappear".
  void Play(std::string_view anim);
  /// The place in the bubble of dish `index` of an order of `total`. Throws when a bubble cannot show that many.
  Node& GetProductPos(int index, int total) const;

  /// From the top down.
  std::array<Ref<Node>, 5> productsPos;
  Ref<Node> orderBoard;
  Ref<Node> heartIcon;
  Ref<Node> tickIcon;
  Ref<Animator> orderAnimator;
  Ref<Image> frontBar;
  /// For more than half of the patience, for more than a fifth, and for the rest.
  std::array<Picture, 3> frontBars;
  FIELDS(productsPos, orderBoard, heartIcon, tickIcon, orderAnimator, frontBar, frontBars)
};

}  // namespace pan
