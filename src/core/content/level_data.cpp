/*
 * Answers what a level asks of the player at the current stage. The saved state gives the stars,
 * the stars give the stage index, and that index picks the entry from each content list. Nothing
 * is cached, so DataController must exist before a getter is called.
 */
#include "core/content/level_data.h"

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/saturating.h"

namespace pan {
namespace {

constexpr ByTier<int> kExtraPatience{.easier = 5, .normal = 0, .harder = -5};

const LevelState* StateOf(const LevelData& level) {
  return DataController::instance->gameData.FindLevelState(level.chapter, level.id);
}

/// A code that the game does not know means "none".
template <class Enum>
Enum Decode(int code, Enum last) {
  // `last` must be the enum's highest value. For StageLimit, code 2 gives Customers, while 3 and
  // -1 give None.
  return code >= 0 && code <= static_cast<int>(last) ? static_cast<Enum>(code) : Enum::None;
}

}  // namespace

int LevelData::Stars() const {
  const LevelState* state = StateOf(*this);
  return state ? std::clamp(state->level, 0, kStagesPerLevel) : 0;
}

// A finished level has 3 stars but no fourth entry, so it stays at index 2.
int LevelData::StageIndex() const { return std::min(Stars(), kStagesPerLevel - 1); }

// The state is tested separately because Stars() is also 0 for a level without one, which would
// satisfy a key of 0.
bool LevelData::IsKeyGranted() const { return StateOf(*this) && Stars() >= key; }

bool LevelData::IsJustGrantKey() const { return StateOf(*this) && Stars() == key; }

StageGoal LevelData::ObjectiveType() const { return Decode(ClampedAt(objectiveType, StageIndex()), StageGoal::Dishes); }

StageLimit LevelData::LimitType() const { return Decode(ClampedAt(limitType, StageIndex()), StageLimit::Customers); }

StageRule LevelData::ConditionType() const {
  return Decode(ClampedAt(conditionType, StageIndex()), StageRule::NoLostCustomer);
}

int LevelData::GetCustomerWaitTime() const {
  const PlayerTier tier = PlayerClassifyController::instance->GetPlayerTier();
  // A base of 30 becomes 35 for the easier tier and 25 for the harder one.
  return SaturatingAdd(ClampedAt(customerWaitTime, StageIndex()), kExtraPatience[tier]);
}

}  // namespace pan
