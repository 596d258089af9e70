/*
 * Reads the settings file whole and checks that it is an object of objects. A fault in that
 * structure throws, while a value that its reader rejects only logs a warning. The raw text is
 * kept beside the parsed sections because line numbers are found by searching it.
 */
#include "platform/settings.h"

#include "engine/base/log.h"
#include "engine/data/files.h"

namespace pan {

Settings::Settings(std::filesystem::path path) : file(std::move(path)) {
  if (file.empty()) return;
  FileContents contents = ReadFile(file);
  if (!contents) throw Error("{}: {}", file.string(), contents.IsMissing() ? "no such file" : contents.problem);
  text = std::move(contents.bytes);
  try {
    sections = ParseJson(text);
  } catch (const Error& error) {
    throw Error("{}: {}", file.string(), error.what());
  }
  if (!sections.IsMap()) throw Error("{}: line 1: the settings must be a JSON object", file.string());
  for (const auto& [name, section] : sections.Members()) {
    if (!section.IsMap()) throw Error("{}: line {}: \"{}\" must be an object", file.string(), LineOf(name, name), name);
  }
}

void Settings::ForEachKey(std::string_view section, const std::function<void(const Value&)>& read) const {
  if (!sections.Has(section)) return;
  for (const Value::Member& member : sections[section].Members()) {
    try {
      // One member at a time, so a rejected value does not cost the section its others.
      read(Value::Map({member}));
    } catch (const Error& error) {
      Log::Warning("{}: line {}: {}", file.string(), LineOf(section, member.key), error.what());
    }
  }
}

int Settings::LineOf(std::string_view section, std::string_view key) const {
  const size_t sectionStart = text.find(fmt::format("\"{}\"", section));
  const std::string_view before = std::string_view(text).substr(0, text.find(fmt::format("\"{}\"", key), sectionStart));
  return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

}  // namespace pan
