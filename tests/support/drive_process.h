/// The lab's driver in a process of its own, fed one command at a time, which a test may kill at any moment.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pan {

class DriveProcess {
 public:
  explicit DriveProcess(const std::filesystem::path& data);
  DriveProcess(const DriveProcess&) = delete;
  ~DriveProcess();

  /// The answer's JSON line.
  std::string Send(std::string_view command);
  /// Ends it with SIGKILL, as the system ends a game.
  void Kill();

 private:
  pid_t id = 0;
  int input = -1;
  FILE* output = nullptr;
};

}  // namespace pan
