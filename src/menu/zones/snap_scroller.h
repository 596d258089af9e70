#pragma once

#include "engine/animation/ease.h"
#include "engine/base/signal.h"
#include "engine/input/pointer_target.h"

namespace pan {

/// Turns sideways drags and the wheel into a position along a row of items, which comes to rest on a whole item. It
/// moves nothing itself.
class SnapScroller final : public PointerTarget {
 public:
  /// In a ring it goes the shorter way round.
  void ScrollTo(int index, float seconds, Ease ease);
  bool ActsOnTap() const override { return false; }

  Signal<float> onValueChanged;
  /// With the item that a drag or the wheel has chosen.
  Signal<int> onSelectionChanged;
  int totalCount = 1;
  /// Whether the last item is followed by the first.
  bool loop = false;

 private:
  bool TakesDrag(const Pointer& pointer) const override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;

  void MoveTo(float value);
  void SnapTo(int item);

  /// How far a finger drags from one item to the next.
  float spacing = 600;
  FIELDS(spacing)

  float position = 0;
  float positionAtGrip = 0;
};

/// `i` wrapped into 0 to `size` - 1.
constexpr int CircularIndex(int i, int size) { return size < 1 ? 0 : (i % size + size) % size; }

}  // namespace pan
