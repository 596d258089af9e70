/*
 * Turns text into an anchor point, by name first and otherwise as numbers.
 */
#include "engine/scene/node_properties.h"

namespace pan {

Anchor Anchor::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Vec2> kNamed[] = {
      {"TopLeft", {0, 1}},    {"Top", {0.5, 1}},      {"TopRight", {1, 1}},
      {"Left", {0, 0.5}},     {"Centre", {0.5, 0.5}}, {"Right", {1, 0.5}},
      {"BottomLeft", {0, 0}}, {"Bottom", {0.5, 0}},   {"BottomRight", {1, 0}},
  };
  for (const auto& [name, point] : kNamed) {
    // Case does not matter: "topleft" gives (0, 1).
    if (EqualsIgnoringCase(name, text)) return point;
  }
  return Vec2::Parse(text);
}

}  // namespace pan
