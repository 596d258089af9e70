#pragma once

#include "engine/base/fields.h"
#include "engine/base/service.h"
#include "engine/base/signal.h"

namespace pan {

enum class AuthorizationStatus { NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED };
ENUM_NAMES(AuthorizationStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED);

/// The system's question whether the game may track the player across apps.
class TrackingPrompt : public Service<TrackingPrompt> {
 public:
  virtual ~TrackingPrompt() = default;

  virtual AuthorizationStatus Status() const = 0;
  virtual void Request() = 0;

  Signal<AuthorizationStatus> answered;
};

}  // namespace pan
