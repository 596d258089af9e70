#pragma once

#include "engine/audio/sound.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/event.h"

namespace pan {

/// Sinks under the finger, springs back, and clicks when the finger lifts over it.
class Button : public PointerTarget {
 public:
  /// A button that is not interactable is grey, and swallows its taps.
  void SetInteractable(bool on);
  bool IsInteractable() const override { return interactable && PointerTarget::IsInteractable(); }
  bool IsPressed() const { return fingers > 0; }

  Rect Area() const override;

  Event<> onClick;
  Event<> onDown;
  Event<> onUp;
  Sound sound{"ui/click"};
  /// Its scale under the finger; 1 keeps it still.
  float pressedScale = 0.92;
  /// How grey it is while not interactable.
  float disabledGrey = 1;
  /// How far beyond its edges it still takes taps.
  float reach = 0;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnPointerClick(const Pointer&) override;

 private:
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;
  Routine Spring();

  bool interactable = true;
  FIELDS(onClick, onDown, onUp, sound, pressedScale, disabledGrey, reach, interactable)

  int fingers = 0;
  Task spring;
};

}  // namespace pan
