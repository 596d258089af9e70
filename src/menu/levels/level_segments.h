/// How a restaurant's levels are cut into segments, each closed by a key box, and how a list lays them out.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace pan {

/// The segment that the player has reached in a restaurant: that of the highest level played.
struct LevelSegment {
  static LevelSegment Reached(int chapter);
  /// The same for any restaurant: its segment ends, its highest level played, and whether a level has its key.
  static LevelSegment Reached(std::span<const int> ends, int highest, const std::function<bool(int)>& hasKey);

  bool HasAllKeys() const { return keys == end; }
  bool IsLast() const { return end == nextEnd; }

  /// Its last level, and that of the segment after it; the same for a restaurant's last.
  int end = 0;
  int nextEnd = 0;
  /// The keys earned from the restaurant's first level up to `end`.
  int keys = 0;
};

constexpr int kLevelsPerRow = 3;
/// The height of a row of levels.
constexpr int kLevelRowPitch = 227;

struct LevelRow {
  std::vector<int> levels;
  /// It stands after the row's last level.
  bool hasKeyBox = false;

  bool operator==(const LevelRow&) const = default;
};

/// Where a list may put its key box: in the gap that a short last row leaves, or else in a row of its own.
struct KeyBoxPlaces {
  bool inGap = true;
  bool inOwnRow = true;
};

std::vector<LevelRow> LayOutLevels(int lastLevel, KeyBoxPlaces keyBox);

/// How far a list that shows three of its rows scrolls to bring that level into view.
int ScrollPositionOf(int level, int rowCount);

/// How a list's rows glide to a position: each second they close `rate` times the distance, never slower than
/// `slowest` and never past the target, so that long frames do not swing them about it.
struct RowsGlide {
  float rate;
  float slowest;
  float nearEnough = 20;

  /// Moves `y` one frame's way. Returns false, leaving it, once it is near enough.
  bool Step(float& y, float target, float seconds) const;
};

}  // namespace pan
