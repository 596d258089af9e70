#include "core/content/item_data.h"

#include "core/find_in.h"
#include "core/player/data_controller.h"

namespace pan {
namespace {

/// The level before this one yields its key only at the second stage, and the item waits for that.
constexpr LevelId kAfterTwoStageKey{1, 12};

}  // namespace

bool ItemData::IsUnlock() const {
  const LevelId condition = GetUnlockCondition();
  if (condition.level <= 1) return condition.level == 1;
  const int stagesNeeded = condition == kAfterTwoStageKey ? 2 : 1;
  return DataController::instance->GetLevelState(condition.chapter, condition.level - 1) >= stagesNeeded;
}

LevelId ItemData::GetUnlockCondition() const { return LevelId::TryParse(unlock).value_or(LevelId{}); }

Text ItemData::GetItemUnlockMessage() const {
  const LevelId condition = GetUnlockCondition();
  return Tr("item_panel_message", condition.level, RestaurantTitle(condition.chapter));
}

const ItemData* ItemsData::GetItemDataById(int itemId) const { return FindIn(items, &ItemData::id, itemId); }

bool ItemsData::IsItemUnlock(int itemId) const {
  const ItemData* item = GetItemDataById(itemId);
  return item && item->IsUnlock();
}

}  // namespace pan
