/*
 * Turns a point total into the tiers crossed and the bar of the next one, and a tier into a row
 * position. Thresholds are running totals and have to rise, since counting stops at the first one
 * not met.
 */
#include "events/passes/pass_progress.h"

#include <algorithm>

namespace pan {

namespace pass_row {

float Pitch() { return kPitch * kScale; }
float End() { return kEnd * kScale; }
// Tier 2 gives about -756; tier -1 is held at 0.
float StartingAt(int tier) { return std::clamp(-static_cast<float>(tier) * Pitch(), End(), 0.0f); }
float ShowingTier(int tier) { return StartingAt(tier - 1); }

}  // namespace pass_row

int SegmentOf(const std::vector<PassTier>& tiers, int tier) {
  if (tier < 0 || tier >= std::ssize(tiers)) return 0;
  return tiers[tier].ticketRequire - (tier > 0 ? tiers[tier - 1].ticketRequire : 0);
}

PassProgress ProgressOf(const std::vector<PassTier>& tiers, int points) {
  const int count = static_cast<int>(tiers.size());
  // A pass whose table is faulty stays off; its panel, if it opens at all, reaches nothing.
  if (count == 0) return {};
  int reached = 0;
  while (reached < count && points >= tiers[reached].ticketRequire) ++reached;
  if (reached == count) {
    const int last = SegmentOf(tiers, count - 1);
    return {.reached = count, .fillNow = last, .fillMax = last, .allReached = true};
  }
  // With thresholds 10 and 25, 18 points reach one tier and show 8 of 15.
  const int before = reached > 0 ? tiers[reached - 1].ticketRequire : 0;
  return {.reached = reached, .fillNow = points - before, .fillMax = SegmentOf(tiers, reached)};
}

}  // namespace pan
