#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/time/scheduler.h"

namespace pan {

/// The root of a screen's interface: a node of the screen's size that lies over the world.
class Canvas : public Component {
 public:
  static constexpr int kLayer = 10;

  Canvas();

  /// Scales the canvas so that the reference width (0) or height (1) fills the screen, or a blend of the two. Without
  /// a match it keeps the world's scale, at which the whole reference canvas shows.
  void SetMatch(float widthToHeight);
  std::optional<float> Match() const { return match; }

 private:
  void LateUpdate() override;

  std::optional<float> match;
  FIELDS(match)
};

/// Switches the taps of everything on and below its node. To fade them together, use the node's `alpha`.
class CanvasGroup : public Component {
 public:
  static bool AllowsInteraction(const Node& node) { return HoldsUpwards(node, &CanvasGroup::TakesTaps); }
  static bool AllowsTaps(const Node& node) { return HoldsUpwards(node, &CanvasGroup::LetsTapsStop); }

  /// For that long the targets swallow taps, as while `interactable` is off: for what has just come up under the
  /// player's fingers, which were aimed at what it covers.
  void HoldTaps(double seconds, Clock clock) { heldUntil = Deadline(seconds, clock); }

  /// Off: the targets swallow taps and do nothing.
  bool interactable = true;
  /// Off: taps pass through the targets.
  bool blocksTaps = true;
  FIELDS(interactable, blocksTaps)

 private:
  bool TakesTaps() const { return interactable && heldUntil.HasPassed(); }
  bool LetsTapsStop() const { return blocksTaps; }
  static bool HoldsUpwards(const Node& node, bool (CanvasGroup::*holds)() const);

  Deadline heldUntil;
};

}  // namespace pan
