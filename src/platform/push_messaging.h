#pragma once

#include <string>

#include "engine/base/service.h"
#include "engine/base/signal.h"

namespace pan {

/// Messages pushed from a server.
class PushMessaging : public Service<PushMessaging> {
 public:
  virtual ~PushMessaging() = default;

  /// Asks for this device's registration token. Connect to the signals first.
  virtual void Register() = 0;

  Signal<const std::string&> tokenReceived;
  /// Carries the sender.
  Signal<const std::string&> messageReceived;
};

}  // namespace pan
