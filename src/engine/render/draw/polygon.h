#pragma once

#include <array>
#include <initializer_list>

#include "engine/base/geometry.h"

namespace pan {

/// A small convex polygon, wound either way. Sprites, masks and dials are all cut to shape as polygons, so whatever
/// puts them on the screen needs no notion of clipping.
class Polygon {
 public:
  Polygon() = default;
  Polygon(std::initializer_list<Vec2> corners);
  Polygon(const Rect& rect);

  const Vec2* begin() const { return points.data(); }
  const Vec2* end() const { return points.data() + count; }
  int Count() const { return count; }
  bool IsEmpty() const { return count < 3; }
  Rect Bounds() const;
  /// Whether it is a rectangle with upright sides, which is then its bounds.
  bool IsUprightRectangle() const;

  Polygon Transformed(const Transform& transform) const;
  Polygon Intersection(const Polygon& other) const;
  /// With every corner on the nearest multiple of `step`.
  Polygon Rounded(float step) const;

  bool operator==(const Polygon&) const = default;

 private:
  static constexpr int kMaxCorners = 16;

  void Add(Vec2 point);
  float SignedArea() const;
  Polygon LeftOf(Vec2 origin, Vec2 direction) const;

  std::array<Vec2, kMaxCorners> points;
  int count = 0;
};

}  // namespace pan
