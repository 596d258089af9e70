/*
 * Copies a level's data into plain members and builds from them the names used for reports and the
 * attempt count.
 */
#include "play/level/stage.h"

namespace pan {

Stage::Stage(const LevelData& data)
    : id(data.Id()),
      stars(data.Stars()),
      goal(data.ObjectiveType()),
      objective(data.Objective()),
      limitType(data.LimitType()),
      limit(data.Limit()),
      rule(data.ConditionType()) {
  // Zero or less keeps the header's default speed.
  if (data.GetCustomerSpeed() > 0) customerSpeed = data.GetCustomerSpeed();
}

std::string Stage::LevelName() const { return fmt::format("{}_{}_{}", id.chapter, id.level, stars); }

IntPref Stage::Attempts() const { return IntPref(fmt::format("{}.{}{}", id.chapter, id.level, stars + 1)); }

}  // namespace pan
