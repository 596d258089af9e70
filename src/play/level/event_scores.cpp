/*
 * Turns the outcome of a level into counters and points for the live events. RecordWin and
 * RecordLoss are the ways in: two of the data controllers hear of either outcome, while passes,
 * hearts and dishes are credited on a win, each behind its own check. The results live in the
 * events' controllers and in the prefs, so nothing is kept here between calls.
 */
#include "play/level/event_scores.h"

#include "events/harvest/harvest_data_controllers.h"
#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "play/level/game_controller.h"
#include "play/play_prefs.h"

namespace pan::event_scores {
namespace {

bool IsRunning(const Pass& pass) { return pass.hasShow.Get() == 1 && pass.GetActiveEvent(); }

// The two passes are tested one by one, so a single first win can pay 3 points into each.
void RecordFirstWin() {
  prefs::kCanCollectPass.Set(1);
  for (const Pass* pass : std::initializer_list<const Pass*>{&*ChristmasNightDataController::instance,
                                                             &*EasterDayPassDataController::instance}) {
    if (IsRunning(*pass)) pass->points.Add(kPassPointsPerWin);
  }
}

void RecordHearts(int hearts) {
  const Pass& pass = *CollectHeartDataController::instance;
  if (!IsRunning(pass)) return;
  prefs::kCanCollectHeart.Set(1);
  prefs::kCanCollectHeart2.Set(1);
  // Overwritten, while the points add up: wins with 4 and then 6 hearts leave 6 here and 10 more
  // points.
  prefs::kTotalHeartCache.Set(hearts);
  pass.points.Add(hearts);
}

void RecordDishes(int dishes) {
  if (!GameController::IsSuperChefOn()) return;
  prefs::kPointUser.Add(dishes);
  DataSuperChefListName::instance->UpdateRank();
  prefs::kSuperChefPointEarned.Set(dishes);
}

}  // namespace

bool IsEventPassOpen() {
  const Pass& pass = *EventPassDataController::instance;
  return IsRunning(pass) && prefs::kEventPassSwitchedOff.Get() == 0 && pass.Window().IsOpenNow();
}

void RecordWin(const Win& win) {
  OrangeHarvestDataController::instance->RecordWin();
  PumkinDataController::instance->RecordWin();
  if (IsEventPassOpen()) EventPassDataController::instance->points.Add(kPassPointsPerWin);
  if (win.isFirstWin) RecordFirstWin();
  if (win.hearts > 0) RecordHearts(win.hearts);
  if (win.dishes > 0) RecordDishes(win.dishes);
}

void RecordLoss() {
  OrangeHarvestDataController::instance->RecordLoss();
  PumkinDataController::instance->RecordLoss();
}

}  // namespace pan::event_scores
