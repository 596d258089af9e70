/*
 * Moves a `GameData` between memory and a named file in the data folder. Reading decodes the text,
 * parses it as JSON and then runs the record's own repairs, so a caller gets a record only once
 * all three have succeeded. Writing goes the other way, through the same string encoding.
 */
#include "core/save/save_file.h"

#include "engine/base/log.h"
#include "engine/data/data_folder.h"
#include "engine/data/json.h"
#include "engine/data/string_file.h"

namespace pan {

std::optional<GameData> ReadSaveFile(std::string_view name, const ItemsData& itemsData,
                                     std::optional<std::string>* keptAs) {
  const FileContents file = DataFolder::Get().Read(name);
  if (file.IsMissing()) return std::nullopt;
  try {
    // Thrown so that a file that cannot be read takes the same way out as one that cannot be
    // parsed: it is set aside below.
    if (file.IsUnreadable()) throw Error("{}", file.problem);
    GameData gameData = GameData::Parse(ParseJson(DecodeStringFile(file.bytes)));
    gameData.UpdateGameData(itemsData);
    return gameData;
  } catch (const Error& error) {
    const std::optional<std::string> aside =
        DataFolder::Get().SetAside(name, fmt::format("cannot be used ({}), so a new one is begun", error.what()));
    if (keptAs) *keptAs = aside;
    return std::nullopt;
  }
}

void WriteSaveFile(std::string_view name, const GameData& gameData) {
  DataFolder::Get().Write(name, EncodeStringFile(gameData.ToJson()));
}

}  // namespace pan
