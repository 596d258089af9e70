/// How far a player has come in a pass: the tiers reached, the bar of the tier being worked on, and where the row of
/// cells stands to show it.
#pragma once

#include <vector>

#include "events/passes/pass_tiers.h"

namespace pan {

namespace pass_row {
/// The row's geometry, in the units in which it was drawn first: one cell's pitch, and the row's position at its far
/// end. `kScale` turns them into canvas units, here and nowhere else.
inline constexpr float kPitch = 290.89f;
inline constexpr float kEnd = -8039;
inline constexpr float kScale = 1.3f;

/// The row's x that shows the cell before `tier` at the left edge, as far as the row reaches.
float ShowingTier(int tier);
/// The same, with `tier` itself at the left edge.
float StartingAt(int tier);
/// The far end.
float End();
float Pitch();
}  // namespace pass_row

struct PassProgress {
  /// The tiers reached: the index of the first one that is not, or the tier count once all are.
  int reached = 0;
  /// The points into the tier being worked on, and what the tier asks; once all are reached, a full bar of the last.
  int fillNow = 0;
  int fillMax = 0;
  bool allReached = false;

  float Fraction() const { return fillMax > 0 ? static_cast<float>(fillNow) / static_cast<float>(fillMax) : 1; }
};

PassProgress ProgressOf(const std::vector<PassTier>& tiers, int points);

/// The length of tier `tier`'s segment: from the threshold before it to its own.
int SegmentOf(const std::vector<PassTier>& tiers, int tier);

}  // namespace pan
