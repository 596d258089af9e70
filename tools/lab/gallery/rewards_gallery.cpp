/*
 * Arranges the profile, certificate, daily reward and truck views as gallery pictures. Most
 * entries write a rich save into the shared game data, enter the menu and follow a list of taps to
 * the wanted view. Preferences that a view depends on are written before the visit starts. Views
 * that need no player history are shown straight from their templates.
 */
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "progression/profile/profile_controller.h"
#include "tutorial/tutorial_ids.h"

namespace pan::lab {
namespace {

constexpr double kSettle = 0.8;

/// A player in the sixth restaurant, with a history in the others.
void EnterAsRegular(Driver& driver) {
  PassLevelsUpTo({6, 4});
  GameData& save = DataController::instance->gameData;
  save.ruby = 5000;
  // The whole profile is replaced, so a field left out here falls back to its default and keeps
  // nothing from an earlier save.
  save.profileDatas = {.totalWin = 171,
                       .totalCombo = 1240,
                       .totalLike = 2318,
                       .totalServeFood = 5127,
                       .totalPlayedGame = 204,
                       .avatarID = 1,
                       .borderID = 3,
                       .fullName = "Melody",
                       .certiTile = "craze",
                       .certiColor = "1d7ee1"};
  // Emptied first, since the loop appends: entries already in the save would otherwise stay beside
  // the new ones.
  save.certificateDatas.clear();
  for (int id = 1; id <= 6; ++id)
    save.certificateDatas.push_back(
        {.resId = id, .winRate = 102 - 8 * id, .combo = 84 * id, .like = 212 * id, .food = 433 * id});
  EnterQuietMenu(driver);
}

// Each tap waits for its target to be ready, and the pause after it lets the new view settle
// before the next target is sought. The order of the list is therefore the path through the menus.
void Visit(Driver& driver, std::initializer_list<const char*> taps) {
  EnterAsRegular(driver);
  for (const char* tap : taps) {
    driver.TapWhenReady(tap);
    driver.Wait(kSettle);
  }
}

/// The truck's panel once its claim has been shown, the upgrade's guide already seen: that guide's tap would upgrade.
void VisitTruck(Driver& driver, std::initializer_list<const char*> taps) {
  EnterAsRegular(driver);
  // Must come before the truck is opened, or the guide would still count as unseen when the panel
  // appears.
  CheckAndRecord(TutorialId::IceCreamUpgrade());
  for (const char* tap : {"TruckButton", "Spot"}) {
    driver.TapWhenReady(tap);
    driver.Wait(kSettle);
  }
  for (const char* tap : taps) {
    driver.TapWhenReady(tap);
    driver.Wait(kSettle);
  }
}

}  // namespace

GALLERY("rewards/profile") { Visit(driver, {"ProfileButton"}); }
GALLERY("rewards/profile-guide") {
  // Does not go through EnterAsRegular, so this early player keeps a profile without the made-up
  // history.
  PassLevelsUpTo({1, 3});
  EnterQuietMenu(driver);
  driver.TapWhenReady("ProfileButton");
  driver.Wait(kSettle);
}
GALLERY("rewards/avatars") { Visit(driver, {"ProfileButton", "Look"}); }
GALLERY("rewards/borders") { Visit(driver, {"ProfileButton", "Look", "BorderTab"}); }
GALLERY("rewards/unsaved") { Visit(driver, {"ProfileButton", "Look", "Avatars/2", "AvatarPanel/Body/Close"}); }
GALLERY("rewards/titles") { Visit(driver, {"ProfileButton", "Look", "PickTitle"}); }
GALLERY("rewards/titles-help") { ShowTemplate(driver, "TitleHelp"); }
GALLERY("rewards/achievements") { ShowTemplate(driver, "AchievementList"); }

GALLERY("rewards/certificate-cover") {
  EnterAsRegular(driver);
  FindComponent<ProfileController>()->ShowCertificateCover(2);
  driver.Wait(kSettle);
}
GALLERY("rewards/certificate") {
  Visit(driver, {"ProfileButton", "Certificate1"});
  // Long enough for the longest title to be written out.
  driver.Wait(7);
}
GALLERY("rewards/certificate-missing") { Visit(driver, {"ProfileButton", "Certificate6"}); }
GALLERY("rewards/certificate-help") { ShowTemplate(driver, "CertificateHelp"); }

GALLERY("rewards/daily") {
  IntPref("received_progress").Set(3);
  IntPref("days_passed_monthly").Set(10);
  // Days 1 to 8 are marked out of the ten that have passed, which leaves days 9 and 10 without a
  // mark from here.
  for (int day = 1; day <= 8; ++day) IntPref(fmt::format("monthly_reward_status_{}", day)).Set(1);
  Visit(driver, {"SandwichButton", "DailyButton", "Month21"});
}
GALLERY("rewards/daily-claimed") {
  IntPref("received_progress").Set(3);
  Visit(driver, {"SandwichButton", "DailyButton", "Claim"});
}
GALLERY("rewards/vip") { Visit(driver, {"VipButton"}); }

// Uses the plain visit, which does not record the upgrade guide as seen, unlike the truck pictures
// below.
GALLERY("rewards/truck-guide") { Visit(driver, {"TruckButton"}); }
GALLERY("rewards/truck") { VisitTruck(driver, {}); }
GALLERY("rewards/truck-info") { VisitTruck(driver, {"Help"}); }
GALLERY("rewards/truck-upgraded") {
  VisitTruck(driver, {});
  // Changed once the panel is already open, just before the tap, so the upgrade starts from level
  // 5 whatever the panel was opened with.
  DataController::instance->gameData.IceCreamLevel = 5;
  driver.Tap("UpgradeTruck");
  driver.Wait(2);
}

GALLERY("rewards/lucky-number") { ShowTemplate(driver, "LuckyNumberPanel"); }
GALLERY("rewards/gift-code") { ShowTemplate(driver, "GiftCodePanel"); }

}  // namespace pan::lab
