/*
 * Loads the text tables into a map from key to one text per language, and answers lookups in the
 * current language. Load reads line by line and collects problems instead of throwing, so a faulty
 * line costs only itself; Check returns these along with gaps found by comparing the languages. A
 * language is identified throughout by its index in kLanguages.
 */
#include "engine/data/localization.h"

#include <set>

#include "engine/base/assets.h"
#include "engine/data/markup.h"

namespace pan {
namespace {

// Must stay the position of English in kLanguages.
constexpr size_t kEnglish = 0;

// Works only for a reference into kLanguages itself; a copy would give a meaningless index.
size_t IndexOf(const Language& language) { return &language - kLanguages.data(); }

std::vector<Localization::Table> ShippedTables() {
  std::vector<Localization::Table> tables;
  for (const std::string& name : Assets::List("text", ".txt"))
    tables.push_back({name, Assets::Read(name).value_or("")});
  return tables;
}

// A set, so a translation may reorder or repeat placeholders: "{1} {0} {1}" and "{0} {1}" both
// give 0 and 1.
std::set<size_t> Placeholders(std::string_view text) {
  std::set<size_t> found;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (const auto index = PlaceholderAt(text)) found.insert(*index);
  }
  return found;
}

}  // namespace

const Language* FindLanguage(std::string_view nameOrCode) {
  for (const Language& language : kLanguages) {
    if (EqualsIgnoringCase(language.code, nameOrCode) || EqualsIgnoringCase(language.name, nameOrCode))
      return &language;
  }
  return nullptr;
}

Localization::Localization() : Localization(ShippedTables()) {}

Localization::Localization(const std::vector<Table>& tables) {
  for (const Table& table : tables) Load(table);
}

void Localization::Load(const Table& table) {
  // Takes the texts under a repeated key, so that they are still checked but the first definition
  // wins.
  Entry duplicate;
  // Null until the first [key] line. It may point into the map, whose elements stay in place as
  // others are added.
  Entry* entry = nullptr;
  int lineNumber = 0;
  const auto here = [&] { return fmt::format("{}:{}", table.name, lineNumber); };
  const auto report = [&](std::string_view problem) { loadProblems.push_back(fmt::format("{}: {}", here(), problem)); };

  for (const std::string& rawLine : Split(table.contents, '\n')) {
    ++lineNumber;
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;

    if (line.starts_with('[') && line.ends_with(']')) {
      const auto [place, isNew] = entries.try_emplace(std::string(line.substr(1, line.size() - 2)), Entry{here()});
      if (!isNew) report(fmt::format("{} is already defined at {}", line, place->second.origin));
      entry = isNew ? &place->second : &(duplicate = {});
      continue;
    }

    const size_t blank = line.find(' ');
    const Language* language = FindLanguage(line.substr(0, blank));
    // A line without a blank, such as "EN" alone, is looked up whole above and rejected here.
    if (!entry || !language || blank == std::string_view::npos) {
      report("expected [key], or a language code and a text");
    } else if (std::string& text = entry->texts[IndexOf(*language)]; !text.empty()) {
      report(fmt::format("a second {} text", language->code));
    } else {
      // Each text has a single line in the table, so its line feeds are written as a backslash and
      // an n.
      text = ReplaceAll(line.substr(blank + 1), "\\n", "\n");
    }
  }
}

bool Localization::SetLanguage(std::string_view nameOrCode) {
  const Language* language = FindLanguage(nameOrCode);
  if (!language) return false;
  if (IndexOf(*language) != current) {
    current = IndexOf(*language);
    // Raised before the signal, so that listeners who compare revisions already see the new one.
    // Choosing the current language again does neither.
    ++revision;
    changed.Emit();
  }
  return true;
}

std::vector<std::string> Localization::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : entries) keys.push_back(key);
  return keys;
}

const std::string* Localization::Lookup(std::string_view key) const {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  const auto& texts = found->second.texts;
  // If English is missing too, this points to an empty string; null is kept for unknown keys.
  return &texts[texts[current].empty() ? kEnglish : current];
}

std::vector<std::string> Localization::Check() const {
  std::vector<std::string> problems = loadProblems;
  for (const auto& [key, entry] : entries) {
    for (const Language& language : kLanguages) {
      const std::string& text = entry.texts[IndexOf(language)];
      if (text.empty()) {
        // Text without an English counterpart is compared with an empty set below, so its
        // placeholders are reported as well.
        problems.push_back(fmt::format("{}: [{}] has no {} text", entry.origin, key, language.code));
      } else if (Placeholders(text) != Placeholders(entry.texts[kEnglish])) {
        problems.push_back(fmt::format("{}: [{}] has other placeholders in {}", entry.origin, key, language.code));
      }
    }
  }
  return problems;
}

}  // namespace pan
