#pragma once

#include "engine/scene/component.h"

namespace pan {

/// A controller that lasts the whole run and is reached as `T::instance`. Each has a node to itself; a second copy
/// goes away with its node.
template <class T>
class Keeper : public Component, public SingleInstance<T> {
 protected:
  /// Runs once, on the copy that is in charge.
  virtual void OnTakeCharge() {}

 private:
  void Awake() final {
    if (!this->ClaimInstance()) return;
    node.KeepAcrossScenes();
    OnTakeCharge();
  }
};

}  // namespace pan
