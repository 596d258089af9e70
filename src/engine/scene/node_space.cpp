// Nothing here is cached: moving a node costs one store, and the few callers that need a world value walk up the tree.
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace pan {
namespace {

bool StretchesX(Stretch stretch) { return stretch == Stretch::X || stretch == Stretch::Both; }
bool StretchesY(Stretch stretch) { return stretch == Stretch::Y || stretch == Stretch::Both; }

}  // namespace

Vec2 Node::Size() const {
  if (stretch == Stretch::None) return size;
  if (stretch == Stretch::Screen || !parent) return Screen::Size();
  const Vec2 room = inset.Shrink(parent->LocalRect()).Size();
  return {StretchesX(stretch) ? std::max(room.x, 0.f) : size.x, StretchesY(stretch) ? std::max(room.y, 0.f) : size.y};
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
  const Vec2 anchored = frame.min + frame.Size() * anchor;
  if (stretch == Stretch::None) return anchored;
  const Rect room = inset.Shrink(frame);
  const Vec2 stretched = room.min + room.Size() * pivot;
  return {StretchesX(stretch) ? stretched.x : anchored.x, StretchesY(stretch) ? stretched.y : anchored.y};
}

Transform Node::LocalTransform() const {
  return Transform::From(AnchorPoint() + position + pose.offset, rotation + pose.rotation,
                         scale * pose.scale * pressScale);
}

Transform Node::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const {
  const Vec2 local = AnchorPoint() + position;
  return parent ? parent->WorldTransform().Apply(local) : local;
}

void Node::SetWorldPosition(Vec2 world) {
  position = (parent ? parent->WorldTransform().Inverse().Apply(world) : world) - AnchorPoint();
}

}  // namespace pan
