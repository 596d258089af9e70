// Seeding the player's state: `set save.FIELD VALUE` and `set pref KEY VALUE`, before the login or at any time after.
#include "core/player/data_controller.h"
#include "core/save/game_data.h"
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "lab/commands.h"

namespace pan::lab {
namespace {

/// The value as written, as JSON when it is JSON, such as 500, true or {"a": [1, 2]}; otherwise the words as text.
Value ReadValue(const std::string& written, const std::string& words) {
  return TryParseJson(written).value_or(Value(words));
}

/// `record` with the value at `path` (names and list places, split at dots) replaced. Throws for a path that the
/// record does not have, naming where it goes astray.
Value Replaced(const Value& record, std::span<const std::string> path, const Value& value, std::string_view whole) {
  if (path.empty()) return value;
  if (record.IsMap()) {
    const Value* member = record.Find(path.front());
    if (!member) throw Error("the save has no \"{}\" in \"{}\"", path.front(), whole);
    Value changed = record;
    changed.Set(path.front(), Replaced(*member, path.subspan(1), value, whole));
    return changed;
  }
  const std::optional<size_t> place = ParseNumber<size_t>(path.front());
  if (!record.IsList() || !place || *place >= record.Size()) {
    throw Error("\"{}\" in \"{}\" is not a place in the save", path.front(), whole);
  }
  std::vector<Value> items = record.Items();
  items[*place] = Replaced(items[*place], path.subspan(1), value, whole);
  return Value::List(std::move(items));
}

const Value& Within(const Value& record, std::span<const std::string> path) {
  if (path.empty()) return record;
  return Within(record.IsMap() ? record[path.front()] : record.At(*ParseNumber<size_t>(path.front())), path.subspan(1));
}

/// Changes the record through the reading that a launch does, writes it at once and tells the menus.
Value SetSaveField(std::string_view field, const std::string& written, const std::string& words) {
  DataController& data = *DataController::instance;
  // Before the login: the record that the login will read again.
  if (!data.IsLoaded()) data.LoadLocalData();
  const std::vector<std::string> path = Split(field, '.');
  const Value before = ToValue(data.gameData);
  GameData changed = data.gameData;
  try {
    FromValue(Replaced(before, path, ReadValue(written, words), field), changed);
  } catch (const Error&) {
    // 123 for a text field.
    if (ReadValue(written, words).IsString()) throw;
    changed = data.gameData;
    FromValue(Replaced(before, path, Value(words), field), changed);
  }
  changed.UpdateGameData(data.itemsData);
  data.gameData = std::move(changed);
  data.SaveData();
  data.FlushSave();
  DataFolder::Get().Flush();
  data.onDataChange.Emit();
  return Within(ToValue(data.gameData), path);
}

std::optional<PrefType> StoredType(std::string_view key) {
  const Preferences& preferences = Preferences::Get();
  if (preferences.Lookup<int>(key)) return PrefType::Int;
  if (preferences.Lookup<float>(key)) return PrefType::Float;
  if (preferences.Lookup<std::string>(key)) return PrefType::String;
  return std::nullopt;
}

PrefType GuessedType(const std::string& word) {
  if (ParseNumber<int>(word)) return PrefType::Int;
  return ParseNumber<float>(word) ? PrefType::Float : PrefType::String;
}

/// With the type that the game reads it with: the declared one, else the stored one, else the one the word looks like.
PrefType SetPreference(const std::string& key, const std::string& word) {
  const PrefType type = DeclaredPrefType(key) ? *DeclaredPrefType(key) : StoredType(key).value_or(GuessedType(word));
  Preferences& preferences = Preferences::Get();
  if (type == PrefType::String) {
    preferences.Store(key, word);
  } else if (type == PrefType::Int) {
    const std::optional<int> number = ParseNumber<int>(word);
    if (!number) throw Error("{} holds a whole number, not \"{}\"", key, word);
    preferences.Store(key, *number);
  } else {
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number) throw Error("{} holds a number, not \"{}\"", key, word);
    preferences.Store(key, *number);
  }
  preferences.Flush();
  DataFolder::Get().Flush();
  return type;
}

}  // namespace

/// `set save.gold 500`, `set save.profileDatas.avatarID 3`, `set pref MAX_ENERGY 8`.
DRIVER_COMMAND("set") {
  const std::string& what = arguments.Word(0);
  constexpr std::string_view kSave = "save.";
  if (what == "pref") {
    answer.Set("type", EnumName(SetPreference(arguments.Word(1), arguments.WordsFrom(2))));
    // Before the login, the launch has read its preferences already: it starts again on the file, as a launch would
    // that found the preference there.
    if (driver.IsAtLaunch()) driver.Restart();
  } else if (what.starts_with(kSave) && what.size() > kSave.size()) {
    driver.AwaitRemoteConfig();
    const std::string_view field = std::string_view(what).substr(kSave.size());
    answer.Set("value", SetSaveField(field, arguments.RestFrom(1), arguments.WordsFrom(1)));
  } else {
    throw Error("say set save.FIELD VALUE, or set pref KEY VALUE");
  }
}

}  // namespace pan::lab
