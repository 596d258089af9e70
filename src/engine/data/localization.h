#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/signal.h"

namespace pan {

struct Language {
  /// In English: the form in which the choice is stored.
  std::string_view name;
  /// As in the text tables.
  std::string_view code;
  /// BCP 47, for choosing fonts and matching the system's language.
  std::string_view tag;
  std::string_view nativeName;
};

inline constexpr std::array<Language, 12> kLanguages{{
    {"English", "EN", "en", "English"},
    {"French", "FR", "fr", "Français"},
    {"Indonesian", "ID", "id", "Bahasa Indonesia"},
    {"German", "DE", "de", "Deutsch"},
    {"Spanish", "ES", "es", "Español"},
    {"Italian", "IT", "it", "Italiano"},
    {"Chinese", "CN", "zh-CN", "简体中文"},
    {"Korean", "KR", "ko", "한국어"},
    {"Japanese", "JP", "ja", "日本語"},
    {"Russian", "RU", "ru", "Русский"},
    {"Portuguese", "PT", "pt", "Português"},
    {"Vietnamese", "VN", "vi", "Tiếng Việt"},
}};

/// By name or code, in any case. Null when there is none.
const Language* FindLanguage(std::string_view nameOrCode);

/// The texts of the game in all its languages, and the current language. A table looks like this, with `\n` for a line
/// feed and `#` starting a comment line:
///
///     [common_continue]
///     EN Continue
///     FR Continuer
class Localization : public Service<Localization> {
 public:
  struct Table {
    std::string name;
    std::string contents;
  };

  /// With every ".txt" file below the assets' "text" folder.
  Localization();
  explicit Localization(const std::vector<Table>& tables);

  const Language& Current() const { return kLanguages[current]; }
  /// False, and no change, when there is no language of that name or code.
  bool SetLanguage(std::string_view nameOrCode);
  /// Changes whenever the language does, for those who cache what a text resolves to.
  int Revision() const { return revision; }

  bool Has(std::string_view key) const { return entries.contains(key); }
  std::vector<std::string> Keys() const;
  /// The markup in the current language, or else in English. Null for an unknown key.
  const std::string* Lookup(std::string_view key) const;

  /// Malformed lines, duplicate keys, missing translations and placeholders that differ from the English ones.
  std::vector<std::string> Check() const;

  Signal<> changed;

 private:
  struct Entry {
    std::string origin;
    std::array<std::string, kLanguages.size()> texts;
  };

  void Load(const Table& table);

  std::map<std::string, Entry, std::less<>> entries;
  std::vector<std::string> loadProblems;
  size_t current = 0;
  int revision = 1;
};

}  // namespace pan
