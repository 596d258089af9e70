/// The first failed login of each UTC day waits in "LoginData/yyyy-MM-dd.jsonl", so that the backend can later count
/// the player as active on that day.
#pragma once

#include <optional>
#include <string>

#include "sdk/models/login.h"

namespace pan::sdk {

struct SaveLoginService {
  static std::string TodaysFile();
  /// Does nothing for an invalid record, or when today has a file already.
  static void WriteFileSync(const LoginInfo& loginInfo);
};

struct ReadLoginService {
  /// Logs a file that it cannot read.
  static std::optional<LoginInfo> ReadFile(const std::string& fileName);
};

}  // namespace pan::sdk
