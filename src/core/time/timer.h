#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace pan {

/// Puts a task off on a component's game clock, so that it dies with the component; a delay of 0 runs it at once.
class Timer {
 public:
  using Task = std::function<void()>;

  /// Runs `task` after `delay` seconds of game time, unless `behaviour` is gone by then. With no delay it runs at once.
  static void Schedule(const Component& behaviour, float delay, Task task) {
    if (delay == 0) return task();
    behaviour.After(delay, std::move(task));
  }
};

}  // namespace pan
