/*
 * Holds preferences in three tables, one for each type, and writes them to the data folder as a
 * single JSON file. The constructor loads the file. After that a change edits the tables and sets
 * `changed`, and `Flush` does the writing, whether it is called by `Update`, by the folder's
 * `writing` signal, by the destructor or directly. A separate table, shared by the whole process
 * and guarded by a mutex, records the type that each key was declared with.
 */
#include "engine/data/preferences.h"

#include <mutex>

#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/data/record.h"

namespace pan {
namespace {

constexpr std::string_view kFileName = "prefs.json";
constexpr double kLongestUnsavedSeconds = 0.75;

template <class Table>
bool EraseKey(Table& table, std::string_view key) {
  const auto found = table.find(key);
  if (found == table.end()) return false;
  table.erase(found);
  return true;
}

struct Declared {
  std::mutex lock;
  std::map<std::string, PrefType, std::less<>> types;
};

// Built on first use, so a key that is a global can register before `main`, whatever the order of
// initialization.
Declared& DeclaredKeys() {
  static Declared declared;
  return declared;
}

}  // namespace

std::optional<PrefType> DeclaredPrefType(std::string_view key) {
  Declared& declared = DeclaredKeys();
  const std::scoped_lock locked(declared.lock);
  const auto found = declared.types.find(key);
  return found == declared.types.end() ? std::nullopt : std::optional(found->second);
}

void DeclarePref(std::string_view key, PrefType type) {
  Declared& declared = DeclaredKeys();
  const std::scoped_lock locked(declared.lock);
  // The first declaration of a key stands; a later one with another type changes nothing.
  if (const auto found = declared.types.find(key); found == declared.types.end()) declared.types.emplace(key, type);
}

Preferences::Preferences(DataFolder& folder) : folder(folder) {
  Load();
  folder.writing.Connect(*this, [this] { Flush(); });
}

Preferences::~Preferences() { Flush(); }

void Preferences::Load() {
  const FileContents file = folder.Read(kFileName);
  if (file.IsMissing()) return;
  try {
    // An unreadable file takes the same path as one that does not parse. `tables` is assigned only
    // once parsing has succeeded, so after a failure it is still empty.
    if (!file) throw Error("{}", file.problem);
    tables = FromJson<Tables>(file.bytes);
  } catch (const Error& error) {
    folder.SetAside(kFileName, fmt::format("cannot be used ({}), so every preference starts over", error.what()));
  }
}

template <class T>
Preferences::Table<T>& Preferences::TableOf() {
  return std::get<Table<T>&>(std::tie(tables.ints, tables.floats, tables.strings));
}

template <class T>
const T* Preferences::Lookup(std::string_view key) const {
  const Table<T>& table = const_cast<Preferences*>(this)->TableOf<T>();
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

template <class T>
void Preferences::Store(std::string_view key, T value) {
  if (const T* stored = Lookup<T>(key); stored && *stored == value) return;
  // The key may sit in another type's table, and `emplace` would not replace a value in its own,
  // so it is first removed from all three.
  Delete(key);
  TableOf<T>().emplace(key, std::move(value));
  changed = true;
}

// The templates are defined here and not in the header, so `Pref` links only for the types
// instantiated below.
template const int* Preferences::Lookup(std::string_view) const;
template const float* Preferences::Lookup(std::string_view) const;
template const std::string* Preferences::Lookup(std::string_view) const;
template void Preferences::Store(std::string_view, int);
template void Preferences::Store(std::string_view, float);
template void Preferences::Store(std::string_view, std::string);

bool Preferences::Has(std::string_view key) const {
  return tables.ints.contains(key) || tables.floats.contains(key) || tables.strings.contains(key);
}

void Preferences::Delete(std::string_view key) {
  changed |= EraseKey(tables.ints, key);
  changed |= EraseKey(tables.floats, key);
  changed |= EraseKey(tables.strings, key);
}

void Preferences::DeleteAll() {
  tables = {};
  changed = true;
}

void Preferences::Restore(Tables values) {
  tables = std::move(values);
  changed = true;
}

void Preferences::Flush() {
  // The flag is cleared before the write, so a `Flush` reached while `Write` runs returns at once.
  if (!std::exchange(changed, false)) return;
  secondsUnsaved = 0;
  folder.Write(kFileName, ToJson(tables, JsonStyle::Indented));
}

// Time counts from the first unsaved change, and later changes do not restart it: with frames of
// 0.25 seconds, the third one writes.
void Preferences::Update(double realSeconds) {
  if (!changed) return;
  secondsUnsaved += realSeconds;
  if (secondsUnsaved >= kLongestUnsavedSeconds) Flush();
}

}  // namespace pan
