/*
 * Goes through three menu popups in order of precedence and answers at the first that is due,
 * marking either of the first two as it does.
 */
#include "events/popups_first.h"

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "play/play_prefs.h"

namespace pan {

bool AnotherPopupGoesFirst() {
  DataController& data = *DataController::instance;
  if (prefs::kOpenFullPiggy.Get() == 0 && data.IsFullPB() && prefs::kIsShowFullPiggy.Get() == 0) {
    prefs::kIsShowFullPiggy.Set(1);
    return true;
  }
  const LevelPtr& passed = LevelDataController::instance->lastestPassedLevel;
  // When the piggy bank is due too, this waits for a later call, still unmarked.
  if (passed && passed->Id() == LevelId{1, 12} && prefs::kStarterPackOpen.Get() == 0 &&
      prefs::kStarterPack.Get() == 0 && data.GetGameData().userIapValue == 0) {
    prefs::kStarterPackOpen.Set(1);
    return true;
  }
  return prefs::kIsIceTut.Get() == 1;
}

}  // namespace pan
