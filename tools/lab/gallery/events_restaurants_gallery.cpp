/*
 * Registers pictures of the level lists of the event restaurants, chapters 51 and 52. One helper
 * prepares the player, enters the menu, stores the wins, rebuilds the matching list and may tap
 * something in it. The pictures differ in the chapter, the number of wins and the tap.
 */
#include "core/player/event_data_controller.h"
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "events/restaurants/event_level_selector_controller.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"

namespace pan::lab {
namespace {

/// The restaurant's list, for a player who has won its first `won` levels, on the second day of its week.
void OpenList(Driver& driver, int chapter, int won, std::string_view tap = {}) {
  PassLevelsUpTo({1, 12});
  for (const FloatPref& stamp : {prefs::EVENT_TIME_STAMP, prefs::EVENT_TIME_STAMP_2}) {
    // Thirty hours back is one day and six hours into the week.
    stamp.Set(static_cast<float>(TimeStamp::UtcNow() - 30 * 60 * 60));
  }
  EnterQuietMenu(driver);
  for (int id = 1; id <= won; ++id) EventDataController::instance->SetLevelState(chapter, id, 1);
  // The list is initialised again after the wins are stored, so that it shows them; lists of other
  // chapters are left alone.
  for (const auto& list : FindComponents<EventLevelSelectorController>(Search::All)) {
    if (list->eventResId == chapter) list->Init(chapter);
  }
  driver.Wait(1.5);
  // With no target the list is pictured as it opened.
  if (tap.empty()) return;
  driver.Tap(tap);
  driver.Wait(1.5);
}

}  // namespace

GALLERY("events/restaurants-menu") {
  OpenList(driver, 51, 0);
  // Goes back out of the list, so the picture is of the menu behind it.
  driver.Back();
  driver.Wait(1);
}
GALLERY("events/restaurants-festival") { OpenList(driver, 51, 0); }
GALLERY("events/restaurants-festival-played") { OpenList(driver, 51, 7, "Level7"); }
GALLERY("events/restaurants-festival-box-full") { OpenList(driver, 51, 5); }
GALLERY("events/restaurants-festival-prize") { OpenList(driver, 51, 2, "FestivalLevelBox"); }
GALLERY("events/restaurants-festival-box-paid") { OpenList(driver, 51, 5, "FestivalLevelBox"); }
GALLERY("events/restaurants-fair") { OpenList(driver, 52, 4); }
GALLERY("events/restaurants-fair-prize") { OpenList(driver, 52, 12, "FairLevelBox"); }
GALLERY("events/restaurants-fair-finished") { OpenList(driver, 52, 15, "Level15"); }

}  // namespace pan::lab
