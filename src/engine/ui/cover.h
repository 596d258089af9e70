#pragma once

#include "engine/input/pointer_target.h"
#include "engine/scene/event.h"

namespace pan {

/// Stops taps to whatever lies under its node.
class Cover : public PointerTarget {
 public:
  bool ActsOnTap() const override { return onTap.HasListeners() && IsInteractable(); }

  /// Raised when the finger lifts.
  Event<> onTap;
  FIELDS(onTap)

 private:
  void OnPointerClick(const Pointer&) override { onTap.Emit(); }
};

}  // namespace pan
