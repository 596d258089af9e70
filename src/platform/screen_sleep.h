#pragma once

#include "engine/base/service.h"

namespace pan {

/// Whether the device may dim and lock its screen while the game runs. A game is watched more than it is touched, so
/// the frame keeps the screen awake for the whole run.
class ScreenSleep : public Service<ScreenSleep> {
 public:
  virtual ~ScreenSleep() = default;

  /// The screen stays on until the game ends, whatever the device's own time-out.
  virtual void KeepAwake() = 0;
};

}  // namespace pan
