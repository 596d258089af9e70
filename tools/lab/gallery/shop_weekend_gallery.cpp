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

}  // namespace

GALLERY("shop/bonus-sunday") { OpenPanel(driver, "BonusSundayPanel", 0); }
GALLERY("shop/bonus-sunday-rank-3") { OpenPanel(driver, "BonusSundayPanel", 3); }
GALLERY("shop/bonus-sunday-bought") {
  StringPref("has_bought_sunday").Set("100000_130000");
  OpenPanel(driver, "BonusSundayPanel", 5);
}

}  // namespace pan::lab
