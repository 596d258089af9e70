/*
 * Arranges the holiday pack button and panels as gallery pictures. One helper opens the holiday's
 * calendar around the current day, writes its display timer and purchases, enters the menu and
 * returns the pack controller. The panel of each holiday is registered in a loop, and the entries
 * at the end show the button and partly bought sets.
 */
#include <fmt/format.h>

#include "core/player/player_classify_controller.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "shop/day_packs/day_packs.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

/// A player past the holiday's gate, in its dates, a day into a display period and with these packs bought.
Ref<DayPackController> EnterHoliday(Driver& driver, const DayPackMember& member, int bought = 0) {
  PassLevelsUpTo({1, 10});
  const DateTime today = WallClock::LocalNow();
  // The member holds a pointer to its own calendar field, so one function serves all the holidays
  // and changes just the setting that belongs to this one.
  EventSetting& setting = PlayerClassifyController::instance->eventData.*member.calendar;
  setting.eventPack = true;
  setting.timeStart = fmt::format("{}/{}/{}", today.Year(), today.Month(), today.Day());
  const DateTime end = today.AddDays(5);
  setting.timeEnd = fmt::format("{}/{}/{}", end.Year(), end.Month(), end.Day());
  member.FirstShow().Set(1);
  // The period ends in one day and 754 seconds, so the countdown starts from 1 day, 0:12:34.
  member.Timer().Set(static_cast<float>(TimeStamp::LocalNow() + kSecondsPerDay + 754));
  for (int pack = 1; pack <= bought; ++pack) IntPref(member.BoughtKey(pack)).Set(1);
  EnterQuietMenu(driver);
  return day_packs::FindController(member);
}

[[maybe_unused]] const bool kPanelPictures = [] {
  for (const DayPackMember& member : DayPackMembers()) {
    // The closure keeps a reference to the member, so the list must outlive the catalogue.
    Catalogue<GalleryPicture>::Add(fmt::format("shop/day-pack-{}", member.keyPrefix), {[&member](Driver& driver) {
                                     EnterHoliday(driver, member)->OpenPackPanel();
                                     driver.Wait(kSettled);
                                   }});
  }
  return true;
}();

}  // namespace

GALLERY("shop/day-pack-button") {
  EnterHoliday(driver, DayPackMembers()[0]);
  driver.Wait(kSettled);
}
GALLERY("shop/day-pack-later-packs") {
  // Chosen by position, so reordering the members changes which holiday is pictured.
  EnterHoliday(driver, DayPackMembers()[14], 2)->OpenPackPanel();
  driver.Wait(kSettled);
}
GALLERY("shop/day-pack-last-pack") {
  EnterHoliday(driver, DayPackMembers()[13], 3)->OpenPackPanel();
  driver.Wait(kSettled);
}

}  // namespace pan::lab
