#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "events/christmas/daily_noel.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/map/restaurant_collection.h"

namespace pan::lab {
namespace {

// From the lab's first of March 2026 to the tenth of December 2027, in the shipped season.
constexpr double kToDecember = 649 * kSecondsPerDay;
constexpr int kLevelListTutorial = 202;
/// The list scrolls, and then the pointer springs open.
constexpr double kShown = 1.5;
/// The airplane waits five seconds once the map's end is in view, then flies in for twelve.
constexpr double kAirplaneArrives = 5 + 11.5;

/// A run that begins in December, as the season is judged when the game starts.
void LaunchInDecember(Driver& driver) {
  driver.Skip(kToDecember);
  driver.Restart();
  driver.Wait(0.5);
  PassLevelsUpTo({1, 10});
}

/// A player who has been shown the calendar, and took some days' gifts and missed others.
void EnterFestiveMenu(Driver& driver) {
  LaunchInDecember(driver);
  daily_noel::kTutFirst.Set(1);
  daily_noel::kPanelTut.Set(1);
  for (const int day : {1, 2, 3, 5, 6, 7}) daily_noel::DayKey(day).Set(1);
  EnterQuietMenu(driver);
}

}  // namespace

GALLERY("events/christmas-menu") { EnterFestiveMenu(driver); }

// The airplane over the map's last stretch wears its winter livery.
GALLERY("events/christmas-airplane") {
  EnterFestiveMenu(driver);
  FindComponent<RestaurantCollection>()->resBackground->SetNormalizedX(1);
  driver.Wait(kAirplaneArrives);
}

GALLERY("events/christmas-calendar") {
  EnterFestiveMenu(driver);
  driver.TapWhenReady("DailyNoelButton");
  driver.Wait(kShown);
}

GALLERY("events/christmas-calendar-claimed") {
  EnterFestiveMenu(driver);
  daily_noel::DayKey(10).Set(1);
  driver.TapWhenReady("DailyNoelButton");
  driver.Wait(kShown);
}

// The first win in the season shows the button, and then the calendar points at today.
GALLERY("events/christmas-calendar-reveal") {
  LaunchInDecember(driver);
  DataController& data = *DataController::instance;
  AddOnce(data.GetTutorialData(), kLevelListTutorial);
  data.currentChapter = 1;
  LevelDataController& levels = *LevelDataController::instance;
  levels.currentLevel = levels.lastestPassedLevel = data.GetLevel(1, 10);
  EnterMenu(driver);
  driver.Wait(kShown);
}

GALLERY("events/christmas-calendar-pointer") {
  LaunchInDecember(driver);
  daily_noel::kTutFirst.Set(1);
  EnterQuietMenu(driver);
  driver.TapWhenReady("DailyNoelButton");
  driver.Wait(kShown);
}

}  // namespace pan::lab
