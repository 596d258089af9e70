#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/event.h"

namespace pan {

/// A bar that shows a value, and lets the player drag it if it is interactable.
class Slider : public PointerTarget {
 public:
  float Value() const { return value; }
  /// Kept within the range. A change raises `onValueChanged`.
  void SetValue(float newValue);
  void SetValueSilently(float newValue);

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  /// The value's place in the range, from 0 to 1.
  float Fraction() const;

  bool Covers(Vec2 local) const override { return interactable && PointerTarget::Covers(local); }

  Event<float> onValueChanged;
  /// Off, it only displays, and taps pass through it.
  bool interactable = false;

 private:
  void Awake() override { SetValueSilently(value); }
  void LateUpdate() override;
  void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
  bool TakesDrag(const Pointer&) const override { return interactable; }
  void OnDrag(const Pointer& pointer) override;

  void ShowValue();
  void ResizeFill();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Fills from the bottom up instead of from left to right.
  bool vertical = false;
  /// A node with `stretch="Both"` is resized within its parent and `inset`; any other has its `Image` filled.
  Ref<Node> fill;
  /// Travels from one end of its parent to the other.
  Ref<Node> handle;
  FIELDS(value, minValue, maxValue, wholeNumbers, vertical, fill, handle, interactable, onValueChanged)

  Vec2 shownSize;
};

}  // namespace pan
