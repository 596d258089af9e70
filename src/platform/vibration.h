#pragma once

#include "engine/base/service.h"

namespace pan {

/// The device's vibration motor, which the game pulses while the player has vibration on. On a desktop, the
/// `Journal` notes each pulse.
class Vibration : public Service<Vibration> {
 public:
  virtual ~Vibration() = default;

  /// One short pulse, on a device that can give it.
  virtual void Pulse() = 0;
};

}  // namespace pan
