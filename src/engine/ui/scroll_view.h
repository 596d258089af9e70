#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/event.h"

namespace pan {

/// A window on a larger child, which drags and the wheel move, on real time. The content's `anchor` and `pivot` say
/// where it starts and where it lies when it is too small to scroll: `Top` for a list, `Left` for a strip.
class ScrollView : public PointerTarget {
 public:
  enum class Axis { Vertical, Horizontal, Both };

  ScrollView() { node.mask = true; }

  /// The `content` field, or else the first child.
  Node& Content() const { return content ? *content : node.Child(0); }
  Vec2 ContentPosition() const { return Content().position; }
  void SetContentPosition(Vec2 position);

  /// From (0, 0), showing the content's bottom left, to (1, 1), its top right; beyond those while pulled past an end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 normalized);
  void SetNormalizedX(float x);
  void SetNormalizedY(float y);

  /// The content position that brings a descendant as near the middle as the ends allow.
  Vec2 PositionCentring(const Node& item) const;
  void CentreOn(const Node& item) { SetContentPosition(PositionCentring(item)); }

  void StopMovement();
  Vec2 Velocity() const { return velocity; }
  bool IsDragging() const { return finger.has_value(); }

  bool ActsOnTap() const override { return false; }

  /// With the normalised position, at the end of each frame in which the content has moved.
  Event<Vec2> onValueChanged;
  /// A turn of the wheel counts as a drag.
  Event<> onDragBegin;
  Event<> onDragEnd;
  Axis axis = Axis::Vertical;
  /// Whether it can be pulled past its ends and springs back, or stops there.
  bool elastic = true;
  bool inertia = true;
  /// What lies over the view along its edges: the content's ends can come that far in from them, so that nothing at
  /// an end has to stay under it.
  Insets clearance;

 private:
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(const Pointer&) override { velocity = {}; }
  void OnPointerDownWithin() override { velocity = {}; }
  bool TakesDrag(const Pointer& pointer) const override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;

  /// The content positions between the ends; along an axis that does not scroll, only the present one.
  Rect Range() const;
  /// 1 along the axes that scroll and 0 along the other.
  Vec2 Freedom() const { return {axis != Axis::Vertical, axis != Axis::Horizontal}; }
  Vec2 ToContentSpace(Vec2 world) const;
  void Glide(float seconds);
  void FollowWheel(float seconds);

  Ref<Node> content;
  FIELDS(content, axis, elastic, inertia, clearance, onValueChanged, onDragBegin, onDragEnd)

  std::optional<int> finger;
  /// From the finger to the content's position, when the drag began.
  Vec2 grip;
  Vec2 velocity;
  Vec2 wheelToGo;
  std::optional<Vec2> lastPosition;
};
ENUM_NAMES(ScrollView::Axis, Vertical, Horizontal, Both);

}  // namespace pan
