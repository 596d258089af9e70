#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pan {

/// One file's part of a change to the data folder.
struct FileChange {
  std::filesystem::path path;
  /// Null for a removal.
  std::shared_ptr<const std::string> bytes;
};

/// The file that holds a change to several files while it is being made, so that a kill in the middle is finished at
/// the next start. Its name does not stand for a file of the game's own.
constexpr std::string_view kJournal = "changes.journal";

/// The journal of a change: for each file "write NAME-LENGTH BYTES-LENGTH", or "remove NAME-LENGTH", a line feed, the
/// name and the bytes; "end" once all are there. Names are relative to `root`.
std::string EncodeJournal(const std::filesystem::path& root, const std::vector<FileChange>& files);

using JournalEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// The names, relative to the folder, and their new bytes or none for a removal; nothing when the journal is not whole.
std::optional<JournalEntries> DecodeJournal(std::string_view text);

}  // namespace pan
