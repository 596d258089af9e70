#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace pan {

/// The one log, safe to use from any thread. An error is a fault in our own code or assets, and fails the tests and
/// the lab; trouble that comes from outside (a server, a damaged file) is a warning. A note is a line that someone
/// switched on to watch a part at work: printed like a warning, but no trouble.
class Log {
 public:
  enum class Level { Info, Note, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Note(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Note, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(Level level, std::string_view line);

  /// Sends the lines elsewhere and returns the sink that had them. The first prints all but Info to standard error.
  static Sink Redirect(Sink sink);
  static void Print(Level level, std::string_view line);
};

}  // namespace pan
