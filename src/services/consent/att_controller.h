#pragma once

#include "engine/scene/component.h"
#include "platform/tracking_prompt.h"

namespace pan {

/// Asks for permission to track, and reports the answer. A desktop has no need of it, so nothing starts it there.
class ATTController final : public Component {
 public:
  Routine InitTracking();
  void OnAuthorizationRequestDone(AuthorizationStatus status);
  void LogAuthorizationStatusEvent(const std::string& status);
};

}  // namespace pan
