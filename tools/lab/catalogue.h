#pragma once

#include <map>
#include <string>

namespace pan::lab {

/// Named entries of one kind, each added from the file that defines it, so that a feature brings its own gallery
/// pictures, checks, commands and figures without touching a central list.
template <class Entry>
class Catalogue {
 public:
  static std::map<std::string, Entry, std::less<>>& All() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
  }
  static bool Add(std::string name, Entry entry) { return All().emplace(std::move(name), std::move(entry)).second; }
};

}  // namespace pan::lab

/// Declares a function with that result and those parameters, whose body follows, and adds it to a catalogue.
#define LAB_ENTRY(Entry, name, Result, ...)                                   \
  static Result LAB_NUMBERED(LabEntry)(__VA_ARGS__);                          \
  [[maybe_unused]] static const bool LAB_NUMBERED(kLabEntry) =                \
      ::pan::lab::Catalogue<Entry>::Add(name, Entry{LAB_NUMBERED(LabEntry)}); \
  static Result LAB_NUMBERED(LabEntry)(__VA_ARGS__)
#define LAB_NUMBERED(name) LAB_JOIN(name, __LINE__)
#define LAB_JOIN(a, b) LAB_PASTE(a, b)
#define LAB_PASTE(a, b) a##b
