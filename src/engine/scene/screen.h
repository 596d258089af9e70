#pragma once

#include "engine/base/geometry.h"
#include "engine/base/service.h"

namespace pan {

/// The part of the world that the output shows. It is centred on the origin and always holds the whole reference
/// canvas: a 4:3 window sees more above and below it, a 21:9 one more to the sides.
class Screen : public Service<Screen> {
 public:
  static constexpr Vec2 kReference{1920, 1080};

  /// In canvas units.
  static Vec2 Size() { return Pixels() / PixelsPerUnit(); }
  static Rect Bounds() { return Rect::Around({}, Size()); }
  static float Aspect() { return Pixels().x / Pixels().y; }

  static Vec2 Pixels() { return Get().pixels; }
  static float PixelsPerUnit() { return std::min(Pixels().x / kReference.x, Pixels().y / kReference.y); }

  /// From the world to pixels, which count from the top left.
  static Transform ToPixels() { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, Pixels() / 2}; }
  static Vec2 ToWorld(Vec2 pixel) { return ToPixels().Inverse().Apply(pixel); }

  void Resize(Vec2 size) { pixels = {std::max(size.x, 1.f), std::max(size.y, 1.f)}; }

 private:
  Vec2 pixels = kReference;
};

}  // namespace pan
