#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/fields.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"

namespace pan {

class DataFolder;

/// Small values that last between runs, kept in "prefs.json". A key holds one value: setting it with another type
/// replaces that, and reading it with another type gives the default. Changes reach the disk with the next save, or
/// within a second. Features use typed keys, below, and not this class.
class Preferences : public Service<Preferences>, public Object {
 public:
  /// A damaged file is set aside.
  explicit Preferences(DataFolder& folder);
  /// Flushes.
  ~Preferences() override;

  /// `T` is int, float or std::string. Null when the key holds no such value.
  template <class T>
  const T* Lookup(std::string_view key) const;
  template <class T>
  void Store(std::string_view key, T value);

  bool Has(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();

  /// Hands any changes to the data folder now.
  void Flush();
  /// Once a frame, with the real time that the frame took.
  void Update(double realSeconds);

  template <class T>
  using Table = std::map<std::string, T, std::less<>>;
  struct Tables {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> strings;
    FIELDS(ints, floats, strings)
  };
  /// Every value as it stands, for putting back after a change that must not last.
  const Tables& All() const { return tables; }
  void Restore(Tables values);

 private:
  template <class T>
  Table<T>& TableOf();
  void Load();

  DataFolder& folder;
  Tables tables;
  bool changed = false;
  double secondsUnsaved = 0;
};

enum class PrefType { Int, Float, String };
ENUM_NAMES(PrefType, Int, Float, String);

/// The type of a key that has been declared in this process, for tools that set a preference by its name. A key of a
/// family is known once it has been made.
std::optional<PrefType> DeclaredPrefType(std::string_view key);
void DeclarePref(std::string_view key, PrefType type);

/// A preference key with its type and default, declared once by the feature that owns it:
/// `inline const IntPref kMaxEnergy{"MAX_ENERGY", 5};`. A family of keys is a function that returns one.
template <class T>
class Pref {
 public:
  explicit Pref(std::string key, T fallback = {}) : key(std::move(key)), fallback(std::move(fallback)) {
    constexpr PrefType kType = std::same_as<T, int>     ? PrefType::Int
                               : std::same_as<T, float> ? PrefType::Float
                                                        : PrefType::String;
    DeclarePref(this->key, kType);
  }

  T Get() const { return GetOr(fallback); }
  /// For a default that is only known at the time, such as "now".
  T GetOr(const T& other) const {
    const T* stored = Preferences::Get().Lookup<T>(key);
    return stored ? *stored : other;
  }
  void Set(T value) const { Preferences::Get().Store<T>(key, std::move(value)); }
  bool Has() const { return Preferences::Get().Has(key); }
  void Delete() const { Preferences::Get().Delete(key); }

  /// Returns the new value.
  T Add(T amount) const requires std::is_arithmetic_v<T> {
    Set(Get() + amount);
    return Get();
  }

  const std::string& Key() const { return key; }

 private:
  std::string key;
  T fallback;
};

using IntPref = Pref<int>;
using FloatPref = Pref<float>;
using StringPref = Pref<std::string>;

}  // namespace pan
