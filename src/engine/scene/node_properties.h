#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/fields.h"
#include "engine/base/geometry.h"

namespace pan {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
struct Anchor : Vec2 {
  constexpr Anchor(Vec2 point = {0.5, 0.5}) : Vec2(point) {}
  constexpr Anchor(float x, float y) : Vec2(x, y) {}

  /// "Centre", "Top", "BottomLeft" and so on, or two numbers.
  static Anchor Parse(std::string_view text);
};

/// Along which axes a node takes its parent's size. `Screen` takes the screen's, whatever the parent.
enum class Stretch : uint8_t { None, X, Y, Both, Screen };
ENUM_NAMES(Stretch, None, X, Y, Both, Screen);

/// What a clip adds to a node's own values, so that animation never fights with code, tweens or layout.
struct Pose {
  Vec2 offset;
  float rotation = 0;
  Vec2 scale{1, 1};
  Color tint;
};

/// The plain values of a node: what scene files set and what a copy takes over. What every placement reads comes
/// first, so that it shares cache lines with the node's own placement state.
struct NodeProperties {
  /// Of the pivot, from the anchor point on the parent's rectangle.
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Anchor anchor;
  Stretch stretch = Stretch::None;

  Vec2 size;
  Anchor pivot;
  /// Of a stretched node, from its parent's edges.
  Insets inset;
  /// Adds up from parent to child; smaller is nearer. It orders the world (layer 0) only.
  float z = 0;

  // These reach the children too.
  float alpha = 1;
  Color tint;
  /// From 0, in colour, to 1, all grey.
  float grey = 0;
  /// Whether this node and its children are cut off at its rectangle.
  bool mask = false;
  /// Higher layers cover lower ones, and a child is never below its parent's. Above layer 0, the world, later
  /// siblings cover earlier ones.
  int layer = 0;
  /// Adds up from parent to child. Within a layer a higher order is in front, whatever z and the tree say.
  int sortingOrder = 0;
  std::string name;

  FIELDS(name, position, z, rotation, scale, size, pivot, anchor, stretch, inset, alpha, tint, grey, mask, layer,
         sortingOrder)
};

}  // namespace pan
