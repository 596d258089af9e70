/*
 * Arranges the shop's tabs, passes and purchase sheet as gallery pictures. One helper prepares the
 * player, enters the menu, runs an optional step there, opens the shop and follows the taps.
 * Spending and the scripted store outcome are set before that helper is called, while passes are
 * put on sale through the optional step.
 */
#include <functional>

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "events/passes/pass_data_controllers.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "platform/scripted/script.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

/// `inMenu` runs once the menu has loaded, which reads the events' settings anew.
void ShowShop(Driver& driver, std::initializer_list<std::string_view> taps,
              const std::function<void()>& inMenu = nullptr) {
  PassLevelsUpTo({1, 10});
  DataController& data = *DataController::instance;
  data.SetGold(1240);
  data.SetRuby(36);
  EnterQuietMenu(driver);
  // Passes are switched on here, before the shop opens and builds its offers. The check is needed
  // because calling an empty std::function throws.
  if (inMenu) inMenu();
  driver.TapWhenReady("ShopButton");
  driver.Wait(kSettled);
  for (const auto target : taps) {
    driver.TapWhenReady(target);
    driver.Wait(kSettled);
  }
}

/// The paying class follows the player's purchases.
void SpendUpTo(float total) {
  DataController::instance->gameData.userIapValue = total;
  // Has to follow the new total, or the class would be worked out from the old one.
  PlayerClassifyController::instance->UpdatePlayerClassifyLevel();
}

/// Puts a pass on sale: on, introduced, not bought, and within its days.
void SellPass(Pass& pass) {
  pass.settings.active = true;
  // A hundred years wide, so the pass is within its days whatever date the lab's clock shows.
  pass.settings.dayStart = "2000/1/1";
  pass.settings.dayEnd = "2100/1/1";
  pass.hasShow.Set(1);
}

}  // namespace

GALLERY("shop/packs") { ShowShop(driver, {}); }
GALLERY("shop/boosters") { ShowShop(driver, {"ItemsTab"}); }
GALLERY("shop/rubies") { ShowShop(driver, {"RubiesTab"}); }
GALLERY("shop/rubies-big-spender") {
  PassLevelsUpTo({1, 10});
  // Set ahead of ShowShop, so the paying class already stands when the menu and the shop load.
  SpendUpTo(200);
  ShowShop(driver, {"RubiesTab"});
}
GALLERY("shop/rubies-all") { ShowShop(driver, {"RubiesTab", "More"}); }
GALLERY("shop/packs-passes") {
  ShowShop(driver, {}, [] {
    SellPass(*EventPassDataController::instance);
    SellPass(*ChristmasNightDataController::instance);
  });
}
GALLERY("shop/packs-easter") {
  ShowShop(driver, {}, [] { SellPass(*EasterDayPassDataController::instance); });
}
GALLERY("shop/rubies-event-pass") {
  ShowShop(driver, {"RubiesTab"}, [] { SellPass(*EventPassDataController::instance); });
}
GALLERY("shop/rubies-two-passes") {
  // Two passes are on sale together here, to show how the rubies tab makes room for both.
  ShowShop(driver, {"RubiesTab"}, [] {
    SellPass(*EventPassDataController::instance);
    SellPass(*EasterDayPassDataController::instance);
  });
}
GALLERY("shop/rubies-all-event-pass") {
  ShowShop(driver, {"RubiesTab", "More"}, [] { SellPass(*EventPassDataController::instance); });
}
GALLERY("shop/rubies-all-christmas") {
  ShowShop(driver, {"RubiesTab", "More"}, [] {
    SellPass(*EventPassDataController::instance);
    SellPass(*ChristmasNightDataController::instance);
  });
}
GALLERY("shop/store-sheet") {
  // Set before the tap on Buy, as the purchase looks up its outcome when it is made. Asking keeps
  // the sheet open for the picture.
  Script::Get().store = StoreOutcome::Ask;
  ShowShop(driver, {"Bundle3/Buy"});
}

}  // namespace pan::lab
