#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "shop/winter/winter_stages.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

/// The winter pack's panel at that stage: 0 and 1 for the first two, 2 and 3 for the last pack after either.
void ShowWinterPack(Driver& driver, int panel) {
  // From the lab's first of March to the twentieth of December.
  driver.Skip(294.0 * kSecondsPerDay);
  PassLevelsUpTo({1, 8});
  if (panel == 1) prefs::kHasShowPack2.Set(1);
  if (panel >= 2) {
    // The season began, and one of the first two packs was bought.
    WinterStages::StartSeason(TimeStamp::LocalNow());
    prefs::WinterBought(panel - 2).Set(1);
  }
  EnterQuietMenu(driver);
  driver.TapWhenReady("WinterPackButton");
  driver.Wait(kSettled);
}

}  // namespace

GALLERY("shop/winter-first") { ShowWinterPack(driver, 0); }
GALLERY("shop/winter-second") { ShowWinterPack(driver, 1); }
GALLERY("shop/winter-last-after-first") { ShowWinterPack(driver, 2); }
GALLERY("shop/winter-last-after-second") { ShowWinterPack(driver, 3); }
GALLERY("shop/winter-leave") {
  ShowWinterPack(driver, 0);
  driver.TapWhenReady("WinterPanel1/Body/Close");
  driver.Wait(kSettled);
}

}  // namespace pan::lab
