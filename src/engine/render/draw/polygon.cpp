/*
 * Builds small convex polygons and cuts one by another. Transforming, rounding and cutting all
 * pass their corners through `Add`, which drops near repeats and takes no more than sixteen. A cut
 * goes round the other polygon's edges and keeps what lies on the inner side of each in turn,
 * which is right only for convex shapes.
 */
#include "engine/render/draw/polygon.h"

#include <algorithm>

namespace pan {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Polygon::Polygon(std::initializer_list<Vec2> corners) {
  for (const Vec2 corner : corners) Add(corner);
}

Polygon::Polygon(const Rect& rect) {
  if (!rect.IsEmpty()) *this = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

/// A corner that all but repeats the last is dropped: the edge between them could point anywhere.
void Polygon::Add(Vec2 point) {
  constexpr float kTouching = 0.01f;
  const auto touches = [&](Vec2 other) {
    return std::abs(point.x - other.x) + std::abs(point.y - other.y) < kTouching;
  };
  // The first corner is checked too, because the closing edge runs back to it.
  if (count > 0 && (touches(points[count - 1]) || touches(points[0]))) return;
  if (count < kMaxCorners) points[count++] = point;
}

Rect Polygon::Bounds() const {
  Rect bounds{points[0], points[0]};
  for (const Vec2 point : *this) {
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

bool Polygon::IsUprightRectangle() const {
  if (count != 4) return false;
  const Rect bounds = Bounds();
  return std::ranges::all_of(*this, [&](Vec2 corner) {
    return (corner.x == bounds.min.x || corner.x == bounds.max.x) &&
           (corner.y == bounds.min.y || corner.y == bounds.max.y);
  });
}

float Polygon::SignedArea() const {
  float twice = 0;
  // A fan of triangles from the first corner: positive for the order the rectangle constructor
  // uses, negative for the reverse, 0 below three corners.
  for (int i = 2; i < count; ++i) twice += Cross(points[i - 1] - points[0], points[i] - points[0]);
  return twice / 2;
}

Polygon Polygon::Transformed(const Transform& transform) const {
  Polygon result;
  for (const Vec2 point : *this) result.Add(transform.Apply(point));
  return result;
}

Polygon Polygon::Rounded(float step) const {
  Polygon result;
  for (const Vec2 point : *this) result.Add(Vec2{std::round(point.x / step), std::round(point.y / step)} * step);
  return result;
}

Polygon Polygon::Intersection(const Polygon& other) const {
  const float area = other.SignedArea();
  // An empty or flat polygon on either side ends here, as does an area that is NaN or infinite.
  if (!std::isnormal(area) || !std::isnormal(SignedArea())) return {};
  // Most things lie wholly inside the screen or an upright mask, which every cut below would leave as it is.
  if (other.IsUprightRectangle()) {
    const Rect outer = other.Bounds();
    const Rect inner = Bounds();
    if (inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
        inner.max.y <= outer.max.y) {
      return *this;
    }
  }
  Polygon result = *this;
  for (int i = 0; i < other.count; ++i) {
    const Vec2 edge = other.points[(i + 1) % other.count] - other.points[i];
    // `LeftOf` keeps the side where the cross product is not negative, so the edges of a negative
    // winding are turned round first.
    result = result.LeftOf(other.points[i], area > 0 ? edge : -edge);
  }
  return result;
}

Polygon Polygon::LeftOf(Vec2 origin, Vec2 direction) const {
  Polygon result;
  for (int i = 0; i < count; ++i) {
    const Vec2 from = points[i];
    const Vec2 to = points[(i + 1) % count];
    const float fromSide = Cross(direction, from - origin);
    const float toSide = Cross(direction, to - origin);
    if (fromSide >= 0) result.Add(from);
    // A corner exactly on the line is kept by the test above and makes no crossing. Sides of 3 and
    // -1 cut the edge at 3/4 of its length.
    if (fromSide * toSide < 0) result.Add(Lerp(from, to, fromSide / (fromSide - toSide)));
  }
  return result;
}

}  // namespace pan
