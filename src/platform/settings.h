#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/service.h"
#include "engine/data/record.h"

namespace pan {

/// Addresses, ids and keys: one JSON object with a section for each user, all empty by default. See docs/settings.md.
class Settings : public Service<Settings> {
 public:
  /// An empty path is no settings. Throws when the file is unreadable or malformed, naming the file and the line.
  explicit Settings(std::filesystem::path file = {});

  /// `record` with whatever the section sets. A value of the wrong kind is reported with its line, and left out.
  template <class T>
  T Section(std::string_view name, T record = {}) const {
    ForEachKey(name, [&](const Value& key) {
      T changed = record;
      FromValue(key, changed);
      record = std::move(changed);
    });
    return record;
  }

 private:
  /// Hands `read` a map of one member for each member of the section.
  void ForEachKey(std::string_view section, const std::function<void(const Value&)>& read) const;
  int LineOf(std::string_view section, std::string_view key) const;

  std::filesystem::path file;
  std::string text;
  Value sections;
};

}  // namespace pan
