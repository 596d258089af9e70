#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

void OpenDailyOffer(Driver& driver, int rank) {
  PassLevelsUpTo({2, 6});
  DataController::instance->SetRank(rank);
  EnterQuietMenu(driver);
  FindComponent<MainMenuController>()->OpenPopup(Template("DailyOfferPanel"));
  driver.Wait(1);
}

}  // namespace

GALLERY("shop/daily-offer") { OpenDailyOffer(driver, 0); }

GALLERY("shop/daily-offer-button") {
  PassLevelsUpTo({2, 6});
  EnterQuietMenu(driver);
}

GALLERY("shop/daily-offer-taken") {
  // Today's claims stand from an earlier opening: the dearer pack and the video are taken.
  prefs::kDayOfYear.Set(WallClock::LocalNow().DayOfYear());
  IntPref("DailyOffer1").Set(1);
  IntPref("watched_daily_ads").Set(1);
  OpenDailyOffer(driver, 4);
}

}  // namespace pan::lab
