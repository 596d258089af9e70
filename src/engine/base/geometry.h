/// Points, rectangles and affine transforms. Lengths are canvas units, y is up, and angles are degrees anticlockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace pan {

constexpr float kWorldUnit = 100;

/// A length in world units, in which speeds and hops read more naturally: `0.32_wu`.
constexpr float operator""_wu(long double length) { return static_cast<float>(length) * kWorldUnit; }
constexpr float operator""_wu(unsigned long long length) { return static_cast<float>(length) * kWorldUnit; }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  template <class X, class Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}
  static constexpr Vec2 All(float value) { return {value, value}; }
  constexpr Vec2 WithX(float value) const { return {value, y}; }
  constexpr Vec2 WithY(float value) const { return {x, value}; }

  /// "x y", or one number for both.
  static Vec2 Parse(std::string_view text);

  float Length() const { return std::sqrt(x * x + y * y); }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }

/// Not clamped: `t` may overshoot.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

/// A point on the quadratic curve from `from` to `to` that bulges towards `control`.
constexpr Vec2 Bezier(Vec2 from, Vec2 control, Vec2 to, float t) {
  return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

/// Distances inwards from the edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  /// "all", "horizontal vertical" or "left top right bottom".
  static Insets Parse(std::string_view text);

  constexpr bool operator==(const Insets&) const = default;
  constexpr Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}}; }
};

/// Takes a point p to `origin + xAxis * p.x + yAxis * p.y`.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// In the header, as the placement of every node that moves calls it.
  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
  }

  constexpr bool operator==(const Transform&) const = default;
  constexpr Vec2 ApplyToDirection(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToDirection(point); }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {ApplyToDirection(inner.xAxis), ApplyToDirection(inner.yAxis), Apply(inner.origin)};
  }

  /// A transform that is scaled to nothing has no inverse; it gives one that only undoes the move.
  Transform Inverse() const;

  /// The upright rectangle around the transformed `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace pan
