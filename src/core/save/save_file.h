/// A `GameData` in a file of the player's data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/save/game_data.h"

namespace pan {

/// The stored record, brought up to date. Nothing when there is no file, or one that cannot be used; that is kept under
/// another name, which `keptAs` receives, so the caller is free to start afresh.
std::optional<GameData> ReadSaveFile(std::string_view name, const ItemsData& itemsData,
                                     std::optional<std::string>* keptAs = nullptr);

void WriteSaveFile(std::string_view name, const GameData& gameData);

}  // namespace pan
