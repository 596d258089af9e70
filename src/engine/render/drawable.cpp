/*
 * Places a drawable's rectangle so that the pivot lies at the node's origin, after replacing sides
 * that are not positive.
 */
#include "engine/render/drawable.h"

namespace pan {

Rect Drawable::RectOr(Vec2 natural) const {
  const Vec2 own = node.Size();
  const Vec2 size{own.x > 0 ? own.x : natural.x, own.y > 0 ? own.y : natural.y};
  return {-size * node.pivot, size - size * node.pivot};
}

}  // namespace pan
