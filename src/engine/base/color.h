#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/geometry.h"

namespace pan {

/// A colour with channels from 0 to 1, not premultiplied. The default is opaque white, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  /// "rgb", "rrggbb" or "rrggbbaa", with or without "#".
  static std::optional<Color> TryParse(std::string_view text);
  static Color Parse(std::string_view text);

  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace pan
