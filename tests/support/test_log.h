#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace pan {

/// Collects the log while it lives. Without one, a logged error fails the test.
class TestLog {
 public:
  TestLog()
      : previous(Log::Redirect([this](Log::Level level, std::string_view line) {
          using enum Log::Level;
          (level == Error ? errors : level == Warning ? warnings : level == Note ? notes : infos).emplace_back(line);
        })) {}
  ~TestLog() { Log::Redirect(std::move(previous)); }

  std::vector<std::string> infos;
  std::vector<std::string> notes;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  Log::Sink previous;
};

}  // namespace pan
