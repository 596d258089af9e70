#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "platform/scripted/script.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

void ShowShop(Driver& driver, std::initializer_list<std::string_view> taps) {
  PassLevelsUpTo({1, 10});
  DataController& data = *DataController::instance;
  data.SetGold(1240);
  data.SetRuby(36);
  EnterQuietMenu(driver);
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
  PlayerClassifyController::instance->UpdatePlayerClassifyLevel();
}

}  // namespace

GALLERY("shop/packs") { ShowShop(driver, {}); }
GALLERY("shop/boosters") { ShowShop(driver, {"ItemsTab"}); }
GALLERY("shop/rubies") { ShowShop(driver, {"RubiesTab"}); }
GALLERY("shop/rubies-big-spender") {
  PassLevelsUpTo({1, 10});
  SpendUpTo(200);
  ShowShop(driver, {"RubiesTab"});
}
GALLERY("shop/rubies-all") { ShowShop(driver, {"RubiesTab", "More"}); }
GALLERY("shop/store-sheet") {
  Script::Get().store = StoreOutcome::Ask;
  ShowShop(driver, {"Bundle3/Buy"});
}

}  // namespace pan::lab
