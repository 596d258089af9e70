/*
 * Works out how far a player has come in a restaurant and where the list's rows stand.
 * LayOutLevels settles how many rows there are, and ScrollPositionOf needs that count to stop at
 * the list's end. RowsGlide::Step then closes in on such a position frame by frame.
 */
#include "menu/levels/level_segments.h"

#include <algorithm>
#include <cmath>

#include "core/player/data_controller.h"

namespace pan {
namespace {

constexpr int kRowsInView = 3;
/// The view is this much shorter than its three rows.
constexpr int kOverhang = 14;

}  // namespace

LevelSegment LevelSegment::Reached(int chapter) {
  DataController& data = *DataController::instance;
  return Reached(data.GetLevelProgressUnlock(chapter), data.GetHighestLevel(chapter), [&](int id) {
    const LevelPtr level = data.GetLevel(chapter, id);
    return level && level->IsKeyGranted();
  });
}

LevelSegment LevelSegment::Reached(std::span<const int> ends, int highest, const std::function<bool(int)>& hasKey) {
  if (ends.empty()) return {};
  // Leaving the last end out of the search keeps a higher level in the last segment. With ends 10,
  // 20, 30, level 11 gives end 20 and next end 30; level 35 gives 30 for both.
  const auto last = ends.end() - 1;
  const auto reached = std::lower_bound(ends.begin(), last, highest);
  LevelSegment segment{.end = *reached, .nextEnd = *std::min(reached + 1, last)};
  for (int id = 1; id <= segment.end; ++id) segment.keys += hasKey(id);
  return segment;
}

std::vector<LevelRow> LayOutLevels(int lastLevel, KeyBoxPlaces keyBox) {
  std::vector<LevelRow> rows;
  for (int level = 1; level <= lastLevel; ++level) {
    if (level % kLevelsPerRow == 1) rows.emplace_back();
    rows.back().levels.push_back(level);
  }
  // Ten levels leave a gap in the fourth row, which takes the box; nine fill their rows, so it
  // needs its own.
  if (keyBox.inGap && lastLevel % kLevelsPerRow > 0) {
    rows.back().hasKeyBox = true;
  } else if (keyBox.inOwnRow) {
    rows.push_back({.hasKeyBox = true});
  }
  return rows;
}

int ScrollPositionOf(int level, int rowCount) {
  const int row = (level - 1) / kLevelsPerRow;
  // The last two rows share the end position: of 5 rows, level 10 (row 3, from 0) gives 2 * 227 +
  // 14 = 468.
  const bool isNearEnd = rowCount >= kRowsInView && row >= rowCount - 2;
  if (isNearEnd) return (rowCount - kRowsInView) * kLevelRowPitch + kOverhang;
  return row < 2 ? 0 : (row - 1) * kLevelRowPitch + kOverhang;
}

bool RowsGlide::Step(float& y, float target, float seconds) const {
  const float toGo = target - y;
  const float distance = std::abs(toGo);
  if (distance <= nearEnough) return false;
  // The cap at `distance` makes a long frame land on the target; the next call then returns false.
  y += std::copysign(std::min(std::max(rate * distance, slowest) * seconds, distance), toGo);
  return true;
}

}  // namespace pan
