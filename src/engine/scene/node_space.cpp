// Moving a node costs a store and a mark on the way up to its root, and the few callers that need a world value walk up
// the tree. Drawing and tapping use the placed transforms, which a pass from the top brings up to date once a frame,
// following the marks down to what moved and placing that again with everything below it.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace pan {
namespace {

bool StretchesX(Stretch stretch) { return stretch == Stretch::X || stretch == Stretch::Both; }
bool StretchesY(Stretch stretch) { return stretch == Stretch::Y || stretch == Stretch::Both; }

/// The point of `parentFrame` that `own.position` counts from. Inline, as the placement of every node that moves
/// asks for it.
[[gnu::always_inline]] inline Vec2 AnchorIn(const NodeProperties& own, const Rect* parentFrame) {
  if (!parentFrame) return {};
  const Rect& frame = *parentFrame;
  const Vec2 anchored = frame.min + frame.Size() * own.anchor;
  if (own.stretch == Stretch::None) [[likely]] {
    return anchored;
  }
  const Rect room = own.inset.Shrink(frame);
  const Vec2 stretched = room.min + room.Size() * own.pivot;
  return {StretchesX(own.stretch) ? stretched.x : anchored.x, StretchesY(own.stretch) ? stretched.y : anchored.y};
}

}  // namespace

Vec2 Node::Size() const {
  if (stretch == Stretch::None) return size;
  const Rect frame = parent ? parent->LocalRect() : Rect();
  return SizeIn(parent ? &frame : nullptr);
}

/// `frame` is the parent's rectangle, or null for a root.
Vec2 Node::SizeIn(const Rect* frame) const {
  const NodeProperties& own = Properties();
  if (own.stretch == Stretch::None) return own.size;
  if (own.stretch == Stretch::Screen || !frame) return Screen::Size();
  const Vec2 room = own.inset.Shrink(*frame).Size();
  return {StretchesX(own.stretch) ? std::max(room.x, 0.f) : own.size.x,
          StretchesY(own.stretch) ? std::max(room.y, 0.f) : own.size.y};
}

Rect Node::LocalRect() const {
  const Vec2 extent = Size();
  return {-extent * pivot, extent - extent * pivot};
}

Rect Node::ContentRect() const {
  const Rect rect = LocalRect();
  if (!rect.IsEmpty()) return rect;
  for (const auto& component : components) {
    if (const auto box = component->ContentBox()) return *box;
  }
  return rect;
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return {};
  const Rect frame = parent->LocalRect();
  return AnchorPointIn(&frame);
}

Vec2 Node::AnchorPointIn(const Rect* parentFrame) const { return AnchorIn(Properties(), parentFrame); }

Transform Node::LocalTransform() const {
  return Transform::From(AnchorPoint() + position + pose.offset, rotation + pose.rotation,
                         scale * pose.scale * pressScale);
}

void Node::Place() {
  if (!activeSelf) return;
  if (parent) {
    // What is above is not known to be up to date, so all below is worked out again.
    const Rect frame = parent->LocalRect();
    return PlaceUnder(parent->WorldTransform(), &frame, true);
  }
  // Stretched nodes take the screen's size, so a new one places everything again.
  const Vec2 screen = Screen::Find() ? Screen::Size() : Vec2{};
  PlaceUnder(Transform{}, nullptr, std::exchange(placedScreen, screen) != screen);
}

bool Node::PlaceSelf(const Transform& above, const Rect* frame, bool again) {
  const NodeProperties& own = Properties();
  again |= std::exchange(moved, false);
  if (again) {
    placed = above * Transform::From(AnchorIn(own, frame) + own.position + posed.offset, own.rotation + posed.rotation,
                                     own.scale * posed.scale * squeezed);
    ++placementsMade;
  } else if (shifted) {
    // Nothing above was placed again, so the axes stand; the origin is what the whole product would give.
    placed.origin = above.Apply(AnchorIn(own, frame) + own.position + posed.offset);
    ++placementsMade;
    again = true;
  }
  shifted = false;
  return again;
}

void Node::PlaceChild(Node& child, const Rect& rect, bool again) {
  if (!child.activeSelf) return child.ForgetMoves();
  // A leaf, the most common node that moves, is placed here, without a call of its own.
  if (child.children.empty()) {
    child.PlaceSelf(placed, &rect, again);
  } else {
    child.PlaceUnder(placed, &rect, again);
  }
}

void Node::PlaceUnder(const Transform& above, const Rect* frame, bool again) {
  again = PlaceSelf(above, frame, again);
  if (!firstMoved && (!again || children.empty())) return;
  const NodeProperties& own = Properties();
  const Vec2 extent = own.stretch == Stretch::None ? own.size : SizeIn(frame);
  const Rect rect{-extent * own.pivot, extent - extent * own.pivot};
  if (again) {
    for (const auto& child : children) PlaceChild(*child, rect, again);
    for (Node* child = std::exchange(firstMoved, nullptr); child;) {
      child->listed = false;
      child = std::exchange(child->nextMoved, nullptr);
    }
  } else {
    // Placing a child reads nothing of its own mark, so each is cleared on the way.
    for (Node* child = std::exchange(firstMoved, nullptr); child;) {
      Node* next = std::exchange(child->nextMoved, nullptr);
      child->listed = false;
      PlaceChild(*child, rect, again);
      child = next;
    }
  }
}

void Node::ForgetMoves() {
  moved = shifted = false;
  for (Node* child = std::exchange(firstMoved, nullptr); child;) {
    Node* next = std::exchange(child->nextMoved, nullptr);
    child->listed = false;
    child->ForgetMoves();
    child = next;
  }
}

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
  const Vec2 local = AnchorPoint() + position;
  return parent ? parent->WorldTransform().Apply(local) : local;
}

void Node::SetWorldPosition(Vec2 world) {
  SetPosition((parent ? parent->WorldTransform().Inverse().Apply(world) : world) - AnchorPoint());
}

}  // namespace pan
