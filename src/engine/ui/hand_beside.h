/// A pointing hand that shows what it points at: its fingertip on the edge of a frame and the rest outside it.
#pragma once

#include <span>

#include "engine/scene/node.h"

namespace pan {

class HandBeside {
 public:
  /// `hand`'s fingertip is its origin; `glove` is what it draws, to the right of and below the fingertip unturned.
  void Measure(Node& hand, const Node& glove);
  /// Below `frame`, reaching up to it from the right, or from the left by the screen's right edge; from its side
  /// where there is no room below, and from above where there is none beside it either. Of those ways, the first that
  /// keeps off everything in `clearOf` (what the words also name: the piece tapped next, the orders) and `ratherOff`
  /// (what they leave unnamed: the kitchen's other pieces), else the one that hides least, `clearOf` weighing most.
  void Place(Node& hand, const Rect& frame, std::span<const Rect> clearOf = {},
             std::span<const Rect> ratherOff = {}) const;
  bool IsMeasured() const { return measured; }
  /// How much of `rect` the glove as drawn hides: its own turned rectangle, not the upright box around it.
  static float HiddenArea(const Node& glove, const Rect& rect);

 private:
  Vec2 scale{1, 1};
  /// The glove's bounds about the fingertip, in the world, unturned.
  Rect reach;
  bool measured = false;
};

}  // namespace pan
