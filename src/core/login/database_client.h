#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/game_data.h"

namespace pan {

/// Which of two saves has come further.
enum class Ahead { Local = -1, Neither = 0, Cloud = 1 };

/// A user's node in the cloud: a copy of the save, with its owner and time.
struct DatabaseClient {
  static constexpr std::string_view kNoClient = "null";

  /// Nothing when the text is malformed or holds no save.
  static std::optional<DatabaseClient> Parse(std::string_view json);

  bool HasCopy() const { return ClientID != kNoClient; }
  /// A save is ahead when it is at least as high in every total; of equals, the local one.
  Ahead CompareData(const pan::GameData& other) const;

  std::string ClientID{kNoClient};
  /// In ticks, like the save's own `SaveTime`.
  int64_t DateTime = 0;
  pan::GameData GameData;
};

}  // namespace pan
