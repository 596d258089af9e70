#pragma once

#include "platform/screen_sleep.h"

namespace pan {

/// Holds off the desktop's screen saver and power saving through SDL, which lets them work again when the game
/// quits. The `Journal` notes each request. Without a window there is nothing to hold off.
class DesktopScreenSleep final : public ScreenSleep {
 public:
  void KeepAwake() override;
};

}  // namespace pan
