#pragma once

#include <string_view>

#include "engine/input/events.h"
#include "engine/scene/component.h"

namespace pan {

/// A finger that is down, or has just come up. Its points are in the world.
struct Pointer {
  Vec2 position;
  Vec2 downAt;
  int finger = PointerEvent::kMouse;
};

/// Base of all that takes pointers. Only targets stop a tap: pictures and labels let it through. Targets that share a
/// node all get its taps.
class PointerTarget : public Component {
 public:
  /// The box around the part that takes taps, in the node's space.
  virtual Rect Area() const { return node.ContentRect(); }
  virtual bool Covers(Vec2 local) const { return Area().Contains(local); }
  Rect WorldArea() const { return node.WorldTransform().Bounds(Area()); }

  /// A target that is not interactable still stops taps, but hears nothing of them.
  virtual bool IsInteractable() const;
  /// Whether a tap here does something, as opposed to being swallowed.
  virtual bool ActsOnTap() const { return IsInteractable(); }

 protected:
  friend class Input;

  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerMove(const Pointer&) {}
  /// Follows every down: when the finger lifts, wherever that is, or when a drag takes it away.
  virtual void OnPointerUp(const Pointer&) {}
  /// After the up, if that was over this target too.
  virtual void OnPointerClick(const Pointer&) {}
  /// A finger went down on a target below this node.
  virtual void OnPointerDownWithin() {}

  /// Asked of the pressed target and then of those above it in the tree, as the finger moves.
  virtual bool TakesDrag(const Pointer&) const { return false; }
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  /// Returns whether it used the turn; otherwise the targets above are asked.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  // For the target that has the keyboard; see `Input::Focus`.
  virtual void OnText(std::string_view) {}
  virtual void OnKey(Key) {}
  virtual void OnFocusLost() {}

  Vec2 ToLocal(Vec2 world) const { return node.WorldTransform().Inverse().Apply(world); }
};

}  // namespace pan
