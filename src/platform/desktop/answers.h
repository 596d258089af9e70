#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/service.h"

namespace pan {

/// Holds the services' answers until the next frame. A real service never answers inside the call, and callers rely on
/// that.
class Answers : public Service<Answers> {
 public:
  /// Calls `callback(arguments...)` with the next frame, unless it is empty.
  template <class... Parameters, class... Arguments>
  static void Post(std::function<void(Parameters...)> callback, Arguments... arguments) {
    if (callback) Later([=, callback = std::move(callback)] { callback(arguments...); });
  }
  static void Later(std::function<void()> work) { Get().waiting.push_back(std::move(work)); }

  void Deliver() {
    for (const auto& work : std::exchange(waiting, {})) Guarded(work);
  }

 private:
  std::vector<std::function<void()>> waiting;
};

}  // namespace pan
