#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace pan {

/// What the engine and the game throw. It ends the handler or routine that raised it, and nothing else.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Logs the exception being handled as an error. Call it from a catch block.
void LogCurrentException();

/// Runs `work`, turning an exception into a logged error. Returns whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (...) {
    LogCurrentException();
    return false;
  }
}

}  // namespace pan
