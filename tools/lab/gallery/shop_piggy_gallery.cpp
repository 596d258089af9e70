/*
 * Arranges the piggy bank's button, panels and introduction as gallery pictures. The bank's level,
 * rubies and cycle are written into the shared player data before the menu loads, and the button's
 * controller is then used to open each view without a tap on the button.
 */
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "shop/piggy/piggy_bank_panels.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 1.2;

/// A player past level 1-8 whose bank holds that many rubies, with hours left in its cycle.
PiggyBankBtnController& EnterWithBank(Driver& driver, int rubies, int level = 1) {
  PassLevelsUpTo({1, 8});
  DataController& data = *DataController::instance;
  data.SetPbLevel(level);
  data.SetPbRuby(rubies);
  // 13 hours, 24 minutes and 9 seconds make 48249 seconds. The cycle is stamped as starting now,
  // so nearly all of that is left on the countdown.
  data.gameData.pbTimeDuration = 13 * kSecondsPerHour + 24 * kSecondsPerMinute + 9;
  data.gameData.pbTimeStamp = TimeStamp::LocalNow();
  // Marks the bank as opened before, so the introduction appears only where a picture asks for it.
  data.isFirstOpenPB = false;
  EnterQuietMenu(driver);
  return *FindComponent<PiggyBankBtnController>();
}

void OpenPanel(Driver& driver, int rubies, int level = 1) {
  EnterWithBank(driver, rubies, level).OnClickPiggybankBtn();
  driver.Wait(kSettled);
}

}  // namespace

GALLERY("shop/piggy-bank") { OpenPanel(driver, 44); }
GALLERY("shop/piggy-bank-ready") { OpenPanel(driver, 460, 3); }
GALLERY("shop/piggy-bank-full") { OpenPanel(driver, 3000, 5); }
GALLERY("shop/piggy-bank-help") {
  OpenPanel(driver, 90);
  driver.TapWhenReady("InfoButton");
  driver.Wait(kSettled);
}
GALLERY("shop/piggy-bank-button") { EnterWithBank(driver, 100); }
GALLERY("shop/piggy-bank-full-popup") {
  EnterWithBank(driver, 120).ShowFullPiggyPanel();
  driver.Wait(2.2);
}
GALLERY("shop/piggy-bank-introduction-1") {
  EnterWithBank(driver, 30).ShowIntroTutorial();
  driver.Wait(kSettled);
}
GALLERY("shop/piggy-bank-introduction-2") {
  EnterWithBank(driver, 30).ShowIntroTutorial();
  driver.TapWhenReady("Ok");
  driver.Wait(kSettled);
}
GALLERY("shop/piggy-bank-introduction-3") {
  EnterWithBank(driver, 30).ShowIntroTutorial();
  driver.TapWhenReady("Ok");
  // Both pages have a button named Ok, so the first needs time to give way before the second tap
  // looks for that name.
  driver.Wait(kSettled);
  driver.TapWhenReady("Ok");
  driver.Wait(2);
}

}  // namespace pan::lab
