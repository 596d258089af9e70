/*
 * Turns a set of file changes into one block of text and back. Names and contents are stored raw
 * and found again by their lengths, so they may hold line feeds or even the closing word. Decoding
 * yields either every entry or nothing, so a journal cut short is never half used.
 */
#include "engine/data/change_journal.h"

#include <fmt/format.h>

#include <cstdio>

namespace pan {

namespace {

constexpr std::string_view kJournalHeading = "panmelody changes 1\n";

}  // namespace

std::string EncodeJournal(const std::filesystem::path& root, const std::vector<FileChange>& files) {
  std::string text(kJournalHeading);
  for (const FileChange& file : files) {
    const std::string name = file.path.lexically_relative(root).string();
    // An empty file is still a write: "a.txt" with no bytes gives "write 5 0", while null bytes
    // give "remove 5".
    text += file.bytes ? fmt::format("write {} {}\n", name.size(), file.bytes->size())
                       : fmt::format("remove {}\n", name.size());
    text += name;
    if (file.bytes) text += *file.bytes;
  }
  return text + "end\n";
}

std::optional<JournalEntries> DecodeJournal(std::string_view text) {
  if (!text.starts_with(kJournalHeading)) return std::nullopt;
  text.remove_prefix(kJournalHeading.size());
  JournalEntries files;
  const auto take = [&](size_t count) -> std::optional<std::string> {
    if (count > text.size()) return std::nullopt;
    std::string taken(text.substr(0, count));
    text.remove_prefix(count);
    return taken;
  };
  // The closing line must be all that remains, so both a missing end and extra bytes after it are
  // refused.
  while (text != "end\n") {
    const size_t lineEnd = text.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    const std::string line(text.substr(0, lineEnd));
    text.remove_prefix(lineEnd + 1);
    size_t nameLength = 0;
    size_t byteLength = 0;
    char tail = 0;
    // `tail` catches anything after the last number: "write 5 2" converts two items, but "write 5
    // 2x" converts three and is refused.
    if (std::sscanf(line.c_str(), "write %zu %zu%c", &nameLength, &byteLength, &tail) == 2) {
      auto name = take(nameLength);
      auto bytes = take(byteLength);
      if (!name || !bytes) return std::nullopt;
      files.emplace_back(std::move(*name), std::move(*bytes));
    } else if (std::sscanf(line.c_str(), "remove %zu%c", &nameLength, &tail) == 1) {
      auto name = take(nameLength);
      if (!name) return std::nullopt;
      files.emplace_back(std::move(*name), std::nullopt);
    } else {
      return std::nullopt;
    }
  }
  return files;
}

}  // namespace pan
