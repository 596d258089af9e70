#pragma once

#include "engine/base/service.h"

namespace pan {

class Vibration : public Service<Vibration> {
 public:
  virtual ~Vibration() = default;

  /// One short pulse, on a device that can give it.
  virtual void Pulse() = 0;
};

}  // namespace pan
