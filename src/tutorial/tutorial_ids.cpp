/*
 * Tells whether a tutorial is still due: a mark under the old key is first copied into the
 * completed list, and the list alone then gives the answer.
 */
#include "tutorial/tutorial_ids.h"

#include <fmt/format.h>

#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/data/preferences.h"

namespace pan {

TutorialId TutorialId::BoosterEquip(int itemId) { return {itemId, fmt::format("item_equip_tut{}", itemId)}; }
// Item 5 gives id 6 but the key item_buy_tut5.
TutorialId TutorialId::BoosterBuy(int itemId) { return {itemId + 1, fmt::format("item_buy_tut{}", itemId)}; }

bool IsTutorialDone(const TutorialId& tutorial) {
  std::vector<int>& completed = DataController::instance->GetTutorialData();
  // An empty key means no old preference to look up.
  if (!tutorial.oldKey.empty() && IntPref(tutorial.oldKey).Get() == 1) AddOnce(completed, tutorial.id);
  return Holds(completed, tutorial.id);
}

bool CheckAndRecord(const TutorialId& tutorial) {
  return !IsTutorialDone(tutorial) && AddOnce(DataController::instance->GetTutorialData(), tutorial.id);
}

}  // namespace pan
