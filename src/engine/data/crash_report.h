#pragma once

#include <filesystem>
#include <string_view>

namespace pan {

class DataFolder;

/// What a crash leaves behind. A fatal signal writes a short report (the signal, the address, a backtrace and the
/// build's version) to standard error and to `crash-<time>.txt` in the data folder, then ends the process by that
/// same signal; the next start mentions it once in the log.
class CrashReport {
 public:
  /// The file that names the last report until a start has mentioned it.
  static constexpr std::string_view kLastCrash = "last-crash";

  /// Catches the fatal signals for the rest of the process, and writes their reports into `folder`.
  static void Install(const std::filesystem::path& folder, std::string_view version);

  /// Logs, once, that the last run ended in a crash and where its report is.
  static void MentionLast(DataFolder& folder);
};

}  // namespace pan
