/*
 * Parses vectors and insets from text, and works out steps, inverses and bounds for the types in
 * the header. Both parsers share ParseNumbers, which throws on the first bad word.
 */
#include "engine/base/geometry.h"

#include <numbers>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace pan {
namespace {

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : Words(text)) {
    const auto number = ParseNumber<float>(word);
    if (!number) throw Error("\"{}\" is not a number", word);
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

Vec2 Vec2::Parse(std::string_view text) {
  const std::vector<float> n = ParseNumbers(text);
  if (n.size() != 1 && n.size() != 2) throw Error("\"{}\" is not one or two numbers", text);
  // With one number, front and back are the same element: "5" gives {5, 5}. The size check has
  // ruled out an empty list.
  return {n.front(), n.back()};
}

Insets Insets::Parse(std::string_view text) {
  const std::vector<float> n = ParseNumbers(text);
  if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
  if (n.size() != 1 && n.size() != 2) throw Error("\"{}\" is not one, two or four numbers", text);
  return {n.front(), n.back(), n.front(), n.back()};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
  const float distance = Distance(from, to);
  // A step that would reach or pass the target lands on it exactly. The zero test keeps a negative
  // step from dividing by zero.
  return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

Transform Transform::Inverse() const {
  Transform inverse;
  if (const float determinant = Determinant(); std::abs(determinant) > 1e-12f) {
    inverse.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant;
    inverse.yAxis = Vec2{-yAxis.x, xAxis.x} / determinant;
  }
  // The axes must be final by now, as the origin is mapped back through them.
  inverse.origin = -inverse.ApplyToDirection(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Absolute values add up each side's reach along an axis: a 4 by 2 rectangle turned by 90
  // degrees gives 2 by 4.
  return Rect::Around(Apply(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

}  // namespace pan
