/// Whole-file operations that never leave half a file behind. They block; the game goes through `DataFolder`.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace pan {

struct FileContents {
  enum class Status { Read, Missing, Unreadable };

  Status status = Status::Missing;
  std::string bytes;
  /// Why the file is unreadable.
  std::string problem;

  explicit operator bool() const { return status == Status::Read; }
  bool IsMissing() const { return status == Status::Missing; }
  bool IsUnreadable() const { return status == Status::Unreadable; }
};

constexpr size_t kLargestFile = 64 << 20;

/// A file of more than `maxBytes` counts as unreadable.
FileContents ReadFile(const std::filesystem::path& path, size_t maxBytes = kLargestFile);

/// Asked before each system call of a replacement or removal; an error number other than 0 makes that call fail
/// with it, as a full or read-only disk would. For tests.
using FileFault = std::function<int()>;

/// Writes a temporary file that only its owner can read, syncs it, renames it and syncs the folder, so that `path`
/// always holds the whole old or the whole new contents. Makes missing folders. A failure is logged.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, const FileFault& fault = {});
/// The same, silent: what stopped it, or no error.
std::error_code TryReplaceFile(const std::filesystem::path& path, std::string_view bytes, const FileFault& fault = {});

/// Removes the file, if there is one, and syncs its folder, so that the removal outlasts a power cut. A failure is
/// logged.
bool RemoveFile(const std::filesystem::path& path, const FileFault& fault = {});
std::error_code TryRemoveFile(const std::filesystem::path& path, const FileFault& fault = {});

/// Renames a damaged file to a free name beside it ("data.dat.damaged-1") and returns that. One warning tells the
/// whole story: `why` says what is wrong with the file and what the game does without it.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path,
                                                  std::string_view why = "could not be read");

}  // namespace pan
