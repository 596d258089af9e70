/*
 * Registers pictures of two weekend shop panels in several states. A picture that needs a drawn
 * discount or an earlier purchase first writes it to the saved preferences. OpenPanel then passes
 * levels, sets the rank and enters the menu before it opens the named popup directly, so the panel
 * starts from state that is already in place.
 */
#include "core/player/data_controller.h"
#include "engine/data/preferences.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

void OpenPanel(Driver& driver, const char* panel, int rank) {
  PassLevelsUpTo({2, 6});
  DataController::instance->SetRank(rank);
  EnterQuietMenu(driver);
  FindComponent<MainMenuController>()->OpenPopup(Template(panel));
  driver.Wait(2);
}

/// The weekend's boxes of this period, opened on these discounts.
void Drawn(int first, int second, int third) {
  // All four values are written together, and the pictures call this before OpenPanel. The picture
  // of the boxes skips it, so its panel opens with nothing drawn here.
  IntPref("unbox_special_weekend").Set(1);
  IntPref("sw_ratio_0").Set(first);
  IntPref("sw_ratio_1").Set(second);
  IntPref("sw_ratio_2").Set(third);
}

}  // namespace

GALLERY("shop/bonus-sunday") { OpenPanel(driver, "BonusSundayPanel", 0); }
GALLERY("shop/bonus-sunday-rank-3") { OpenPanel(driver, "BonusSundayPanel", 3); }
GALLERY("shop/bonus-sunday-bought") {
  StringPref("has_bought_sunday").Set("100000_130000");
  OpenPanel(driver, "BonusSundayPanel", 5);
}

GALLERY("shop/special-weekend-boxes") { OpenPanel(driver, "SpecialWeekendPanel", 0); }
GALLERY("shop/special-weekend") {
  Drawn(30, 60, 40);
  OpenPanel(driver, "SpecialWeekendPanel", 0);
}
GALLERY("shop/special-weekend-rank-2") {
  Drawn(50, 40, 60);
  OpenPanel(driver, "SpecialWeekendPanel", 2);
}
GALLERY("shop/special-weekend-bought") {
  Drawn(60, 60, 30);
  IntPref("has_bought_sw_2").Set(1);
  OpenPanel(driver, "SpecialWeekendPanel", 5);
}

}  // namespace pan::lab
