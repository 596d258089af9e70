#pragma once

#include "platform/reachability.h"

namespace pan {

/// Online while the computer has a network link. It asks the kernel, and opens no socket.
class DesktopReachability final : public Reachability {
 public:
  bool IsOnline() const override;
};

}  // namespace pan
