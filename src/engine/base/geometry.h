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

struct SinCos {
  float sin = 0;
  float cos = 1;
};

/// The sine and cosine of an angle in degrees, inline and at a fraction of the standard functions' cost: the placement
/// of every turned node asks for both. The angle becomes radians in float, as it always has, so that what is drawn
/// stays as it was; the rest is worked in double, whose error lies far below a float's last place.
inline SinCos SinCosOfDegrees(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const double angle = radians;
  if (!(std::abs(angle) < 1e5)) return {std::sin(radians), std::cos(radians)};
  // Adding and taking away 1.5 * 2^52 rounds to the nearest whole number of quarter turns.
  constexpr double kRounder = 0x1.8p52;
  const double quarters = (angle * (2 / std::numbers::pi) + kRounder) - kRounder;
  const double r = angle - quarters * (std::numbers::pi / 2);
  const double r2 = r * r;
  // Near-minimax polynomials for an eighth of a turn, within 1.4e-11 for the sine and 7.7e-10 for the cosine.
  const double sin =
      r + r * r2 *
              (-0.16666666663855467 +
               r2 * (0.008333331874726537 + r2 * (-0.00019840086739500375 + r2 * 2.7249926120829424e-06)));
  const double cos =
      1 - r2 / 2 + r2 * r2 * (0.041666664659471504 + r2 * (-0.0013888303034340801 + r2 * 2.4547941907751025e-05));
  const auto s = static_cast<float>(sin);
  const auto c = static_cast<float>(cos);
  switch (static_cast<long long>(quarters) & 3) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

/// Takes a point p to `origin + xAxis * p.x + yAxis * p.y`.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// In the header, as the placement of every node that moves calls it.
  [[gnu::always_inline]] static Transform From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const auto [sin, cos] = SinCosOfDegrees(degrees);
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
