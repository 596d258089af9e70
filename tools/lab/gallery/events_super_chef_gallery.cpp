/*
 * Registers pictures of the super chef event, from its button and first meeting to the ranking and
 * the final reward. EnterRunning makes the event current, writes how far the player has got with
 * it, enters the menu and returns the event's controller. Pictures of a climb then call WinPoints
 * before opening the panel, because the opening is what plays the change of rank.
 */
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_controller.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 1.2;

/// The event running today, for a player past its opening level who has met it and has days left in it.
SuperChefController& EnterRunning(Driver& driver, bool isIntroduced = true) {
  PassLevelsUpTo({2, 5});
  LiveEventData& settings = SuperChefDataController::instance->settings;
  settings.active = true;
  // Fixed dates that lie on both sides of the lab's own date, the first of March 2026.
  settings.dayStart = "2026/2/1";
  settings.dayEnd = "2026/4/1";
  // These three values move together: a player who has met the event gets 1, 1 and 2, and a new
  // one gets 0 for each, which leaves the welcome and the tutorial still to come.
  prefs::kHasShowSuperChef.Set(isIntroduced ? 1 : 0);
  prefs::kHasOpenSuperChefFirst.Set(isIntroduced ? 1 : 0);
  prefs::kSuperChefFirstTutorial.Set(isIntroduced ? 2 : 0);
  prefs::kSuperChefHash.Set(
      static_cast<float>(TimeStamp::LocalNow() + 9 * kSecondsPerDay + 7 * kSecondsPerHour + 12 * kSecondsPerMinute));
  EnterQuietMenu(driver);
  return *SuperChefController::instance;
}

/// The player has just won enough points to pass rivals: the next opening shows the climb.
void WinPoints(int points) {
  // Replaces the total and does not add to it. The rank is worked out afterwards, so it counts the
  // new points.
  prefs::kPointUser.Set(points);
  DataSuperChefListName::instance->UpdateRank();
}

}  // namespace

GALLERY("events/super-chef-button") { EnterRunning(driver); }
GALLERY("events/super-chef-intro") {
  SuperChefController& chef = EnterRunning(driver, false);
  chef.ShowIntro(*FindComponent<MainMenuController>());
  driver.Wait(kSettled);
}
GALLERY("events/super-chef-welcome") {
  EnterRunning(driver, false).OpenPackPanel();
  driver.Wait(kSettled);
}
GALLERY("events/super-chef-tutorial") {
  EnterRunning(driver, false).OpenPackPanel();
  driver.Wait(kSettled);
  // The start button belongs to the welcome, so this path works just for a player who has not been
  // introduced.
  driver.TapWhenReady("FirstInfo/Start");
  driver.Wait(kSettled);
}
GALLERY("events/super-chef") {
  EnterRunning(driver).OpenPackPanel();
  driver.Wait(kSettled);
}
GALLERY("events/super-chef-climbing") {
  SuperChefController& chef = EnterRunning(driver);
  WinPoints(420);
  chef.OpenPackPanel();
  // Short enough to catch the climb under way; the picture after this one waits 4 seconds to show
  // it finished.
  driver.Wait(1.4);
}
GALLERY("events/super-chef-climbed") {
  SuperChefController& chef = EnterRunning(driver);
  WinPoints(700);
  chef.OpenPackPanel();
  driver.Wait(4);
}
GALLERY("events/super-chef-rewards") {
  SuperChefController& chef = EnterRunning(driver);
  WinPoints(560);
  chef.OpenPackPanel();
  driver.Wait(4);
  // The row can be tapped once the climb is over, hence the longer wait before it.
  driver.TapWhenReady("Board/View/Content/SuperChefRow/Reward");
  driver.Wait(0.6);
}
GALLERY("events/super-chef-info") {
  EnterRunning(driver).OpenPackPanel();
  driver.Wait(kSettled);
  driver.TapWhenReady("InfoButton");
  driver.Wait(kSettled);
}
GALLERY("events/super-chef-end-reward") {
  SuperChefController& chef = EnterRunning(driver);
  WinPoints(900);
  // The event is marked as done before its end reward is asked for.
  prefs::kSuperChefDone.Set(1);
  chef.RewardEndEv();
  driver.Wait(2);
}

}  // namespace pan::lab
