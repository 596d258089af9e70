#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/event.h"

namespace pan {

/// Makes a thing in the world tappable. It fires as the finger comes down, which keeps play snappy, and once for each
/// finger. `SetEnabled` switches it.
class TapArea : public PointerTarget {
 public:
  /// A capsule is the box with its short sides rounded off.
  enum class Shape { Box, Capsule };

  Rect Area() const override;
  bool Covers(Vec2 local) const override;

  Event<> onTap;
  Shape shape = Shape::Box;
  /// The area's size. Without one it is the node's, or that of its picture.
  Vec2 area;
  Vec2 offset;
  FIELDS(onTap, shape, area, offset)

 private:
  void OnPointerDown(const Pointer&) override { onTap.Emit(); }
};
ENUM_NAMES(TapArea::Shape, Box, Capsule);

}  // namespace pan
