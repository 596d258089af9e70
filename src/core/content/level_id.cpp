/*
 * Converts level names to numbers and back, and asks the player's save whether a level is passed.
 * ToString writes the form that TryParse reads.
 */
#include "core/content/level_id.h"

#include "core/player/data_controller.h"
#include "engine/base/strings.h"

namespace pan {

std::optional<LevelId> LevelId::TryParse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  // "3" has one part and is refused here, which also keeps parts[1] in range; "3_x" is refused
  // below.
  if (parts.size() < 2) return std::nullopt;
  const auto chapter = ParseNumber<int>(parts[0]);
  const auto level = ParseNumber<int>(parts[1]);
  if (!chapter || !level) return std::nullopt;
  return LevelId{*chapter, *level};
}

std::string LevelId::ToString() const { return fmt::format("{}_{}", chapter, level); }

bool LevelId::IsPassed() const { return DataController::instance->GetLevelState(chapter, level) > 0; }

}  // namespace pan
