/*
 * Supplies reference colours and tolerant comparison for the rendering tests; LooksLike and
 * CountPixels both accept a Difference below 0.02, about five steps of 255.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/render/bitmap.h"

namespace pan {

constexpr Color kRed = Color::Rgb(0xff0000);
constexpr Color kGreen = Color::Rgb(0x00ff00);
constexpr Color kBlue = Color::Rgb(0x0000ff);
constexpr Color kClear{0, 0, 0, 0};

// Takes the largest gap of the four channels, not their sum. Alpha counts too, so a colour at half
// alpha is 0.5 away from its opaque self.
inline float Difference(Color a, Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

MATCHER_P(LooksLike, expected, fmt::format("is {:08x}", ToPixel(expected))) {
  *result_listener << fmt::format("which is {:08x}", ToPixel(arg));
  return Difference(arg, expected) < 0.02f;
}

inline int CountPixels(const Bitmap& bitmap, Color color) {
  int count = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) count += Difference(bitmap.At(x, y), color) < 0.02f;
  }
  return count;
}

}  // namespace pan
