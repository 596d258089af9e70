#pragma once

#include "engine/base/service.h"

namespace pan {

/// Whether the device has a network connection. It says nothing about any one server.
class Reachability : public Service<Reachability> {
 public:
  virtual ~Reachability() = default;

  virtual bool IsOnline() const = 0;
};

}  // namespace pan
