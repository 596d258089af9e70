/*
 * Computes a tap area's box and tests points against it, in the node's space.
 */
#include "engine/input/tap_area.h"

#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(TapArea, PointerTarget);

Rect TapArea::Area() const {
  const Rect box = area == Vec2{} ? node.ContentRect() : Rect::Around({}, area);
  return {box.min + offset, box.max + offset};
}

bool TapArea::Covers(Vec2 local) const {
  const Rect box = Area();
  if (shape == Shape::Box) return box.Contains(local);
  // For a 100 by 40 box the radius is 20 and the spine reaches 30 either side: (45, 10) is 18 from
  // it, inside; (45, 15) is 21, outside.
  const Vec2 half = box.Size() / 2;
  const float radius = std::min(half.x, half.y);
  const Vec2 fromCentre = local - box.Centre();
  const Vec2 fromSpine{std::max(std::abs(fromCentre.x) - (half.x - radius), 0.f),
                       std::max(std::abs(fromCentre.y) - (half.y - radius), 0.f)};
  return fromSpine.Length() <= radius;
}

}  // namespace pan
