#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/time/date_time.h"

namespace pan::sdk {

/// What the game-services library asks of the device and the network: the application's name, the zone's offset from
/// UTC, whether it is online, and URL escaping.
struct Utils {
  static std::string GetPackageName();
  static TimeSpan GetUtcOffsetNow();
  /// Whole hours, towards zero: "-3" for UTC-3:30.
  static std::string GetUtcOffsetString();
  static bool IsNetworkEnabled();

  /// Percent-encodes a path segment or query value. Dots too, so that ".." cannot change the path.
  static std::string EscapeUrl(std::string_view text);
};

/// The SDK's errors come from servers, networks, settings and the game's input, so to the engine's log they are all
/// warnings. Its information lines are printed, as notes, while the runtime switch is on.
struct LogUtil {
  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    pan::Log::Write(InformationLevel(), fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    pan::Log::Warning(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    pan::Log::Warning(format, std::forward<Args>(args)...);
  }
  static void LogException(const std::exception& exception) { pan::Log::Warning("{}", exception.what()); }

 private:
  static pan::Log::Level InformationLevel();
};

}  // namespace pan::sdk
