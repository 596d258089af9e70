/*
 * Arranges the main menu, its side menu, settings and account dialogs as gallery pictures. Most
 * entries prepare the same player, enter the menu and then tap their way to the wanted panel, with
 * a pause after each tap. State that the menu should meet on loading, such as the login type, is
 * set before it is entered; the account conflict sets it afterwards.
 */
#include <cerrno>

#include "core/notices/progress_not_kept_notice.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "engine/data/data_folder.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/account/account_alert.h"
#include "platform/device.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

// Returns the shared controller, so a picture can go on to change the same player before the menu
// loads.
DataController& PrepareRegular() {
  PassLevelsUpTo({1, 10});
  DataController& data = *DataController::instance;
  data.SetGold(1240);
  data.SetRuby(36);
  return data;
}

void ShowMenu(Driver& driver, std::initializer_list<std::string_view> taps = {}) {
  PrepareRegular();
  EnterQuietMenu(driver);
  for (const auto target : taps) {
    driver.Tap(target);
    driver.Wait(kSettled);
  }
}

void ShowSetting(Driver& driver, std::string_view entry) {
  ShowMenu(driver, {"SandwichButton", "SettingsButton", entry});
}

void RefuseWrites(Driver& driver) {
  // The refusal has to stand before the save is made, and the flush pushes that save through to
  // the folder, so the write fails with "no space left on device" within this picture and not at
  // some later moment.
  DataFolder::Get().Refuse("", ENOSPC);
  DataController::instance->SaveNow();
  DataFolder::Get().Flush();
  driver.Wait(kSettled);
}

void SignIn() { prefs::kLoginType.Set(LoginType::kSocial); }

}  // namespace

GALLERY("menu/home") { ShowMenu(driver); }
// What a disk that refuses writes brings over the menu: first the whole message, then the small sign that stays.
GALLERY("menu/progress-not-kept") {
  ShowMenu(driver);
  RefuseWrites(driver);
}
GALLERY("menu/progress-not-kept-sign") {
  ShowMenu(driver);
  RefuseWrites(driver);
  // This wait comes on top of the settling time in RefuseWrites, so the full message has run out
  // by the time the picture is taken.
  driver.Wait(ProgressNotKeptNotice::kMessageSeconds);
}
GALLERY("menu/side-menu") { ShowMenu(driver, {"SandwichButton"}); }
GALLERY("menu/earnings") {
  PrepareRegular();
  LevelDataController& levels = *LevelDataController::instance;
  levels.lastestPassedLevel = levels.GetLevelData(1, 10);
  levels.collectedGold = 135;
  levels.collectedRuby = 3;
  Scenes::Get().Load("MainMenu");
  driver.Wait(1.5);
}

GALLERY("menu/settings") { ShowMenu(driver, {"SandwichButton", "SettingsButton", "Vibration"}); }
GALLERY("menu/settings-tester") {
  DataController& data = PrepareRegular();
  // The tester list is replaced by this very device's id, so the picture does not depend on the
  // machine it is taken on.
  data.deviceIdData.deviceId = {Device::Get().Facts().id};
  SignIn();
  EnterQuietMenu(driver);
  data.version.androidVersion = "999.0.0";
  OpenSettings(driver);
}
GALLERY("menu/languages") { ShowSetting(driver, "Language"); }
GALLERY("menu/rate-us") { ShowSetting(driver, "Rate"); }
GALLERY("menu/update") { ShowTemplate(driver, "UpdatePanel"); }

GALLERY("menu/save-progress") { ShowSetting(driver, "SaveProgress"); }
GALLERY("menu/welcome-gift") {
  SignIn();
  ShowSetting(driver, "SaveProgress");
}
GALLERY("menu/sign-out") {
  SignIn();
  ShowSetting(driver, "SignOut");
}
GALLERY("menu/account-conflict") {
  ShowMenu(driver);
  SignIn();
  const GameData& local = DataController::instance->gameData;
  // A copy, so the changes below leave the player's own save alone. The two sides then differ both
  // ways: the cloud has more gold, 18450 against 1240, but fewer rubies, 12 against 36.
  GameData cloud = local;
  cloud.gold = 18450;
  cloud.ruby = 12;
  AccountAlert::Spawn(*FindNode("CanvasOverlay"), local, cloud);
  driver.TapWhenReady("Saves/Cloud");
  driver.Wait(kSettled);
}

}  // namespace pan::lab
