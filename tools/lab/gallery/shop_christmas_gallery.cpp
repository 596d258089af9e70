#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

// The lab's clock stands in March: the sale's season begins some nine months on.
constexpr double kToDecember = 284 * kSecondsPerDay;

void EnterDecemberMenu(Driver& driver) {
  PassLevelsUpTo({1, 5});
  driver.Skip(kToDecember);
  EnterQuietMenu(driver);
}

}  // namespace

GALLERY("shop/christmas-button") { EnterDecemberMenu(driver); }
GALLERY("shop/christmas-sale") {
  EnterDecemberMenu(driver);
  driver.Tap("ChristmasSaleButton");
  driver.Wait(1);
}

}  // namespace pan::lab
