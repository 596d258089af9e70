/*
 * Adds the same nine pictures for the orange and the pumpkin harvest. A template parameter names
 * the component that opens the event's intro and panel, and a function pointer supplies the
 * event's data. A scene writes the player's state first, then enters the menu, then opens what it
 * shows, so the menu comes up with that state already in place.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/scene/scenes.h"
#include "events/harvest/harvest_button.h"
#include "events/harvest/harvest_data_controllers.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 1.2;

/// Running for a player past level 2-6 who has this many points, claims and lives.
void Running(Harvest& harvest, int points, int claimed, int lives = 3) {
  PassLevelsUpTo({2, 6});
  RunHarvest(harvest, points, claimed, lives);
}

// A function rather than a stored reference, so the instance is read when a picture is shown and
// not while the pictures are being registered.
Harvest& Orange() { return *OrangeHarvestDataController::instance; }
Harvest& Pumpkin() { return *PumkinDataController::instance; }

template <class Button>
void OpenPanel(Driver& driver) {
  EnterQuietMenu(driver);
  // Opens the panel through the button's own component, which exists once the menu has been
  // entered.
  FindComponent<Button>()->OpenPackPanel();
  driver.Wait(kSettled);
}

/// One picture for each harvest, named "events/harvest-<event>-<what>".
struct Scene {
  const char* what;
  std::function<void(Driver&, Harvest&)> show;
};

template <class Button>
void AddPictures(const char* event, Harvest& (*harvest)()) {
  const Scene scenes[] = {
      {"button",
       [](Driver& driver, Harvest& data) {
         Running(data, 6, 1, 2);
         EnterQuietMenu(driver);
         driver.Wait(kSettled);
       }},
      {"intro",
       [](Driver& driver, Harvest& data) {
         Running(data, 0, 0);
         // Set after Running, so that nothing written there can replace it; the tutorial flags
         // further down follow the same order.
         data.hasShow.Set(Harvest::kNotIntroduced);
         EnterQuietMenu(driver);
         FindComponent<Button>()->ShowIntro(*FindComponent<MainMenuController>());
         driver.Wait(kSettled);
       }},
      {"panel",
       [](Driver& driver, Harvest& data) {
         Running(data, 6, 1, 2);
         OpenPanel<Button>(driver);
       }},
      {"tooltip",
       [](Driver& driver, Harvest& data) {
         Running(data, 2, 0);
         OpenPanel<Button>(driver);
         driver.Tap("Crate1");
         driver.Wait(0.5);
       }},
      {"first-play",
       [](Driver& driver, Harvest& data) {
         Running(data, 0, 0);
         data.firstTutorial.Set(Harvest::kTutorialDue);
         OpenPanel<Button>(driver);
       }},
      {"first-lose",
       [](Driver& driver, Harvest& data) {
         Running(data, 1, 0, 2);
         data.firstLose.Set(Harvest::kTutorialDue);
         OpenPanel<Button>(driver);
       }},
      {"rules",
       [](Driver& driver, Harvest& data) {
         Running(data, 3, 0);
         OpenPanel<Button>(driver);
         driver.Tap("Info");
         driver.Wait(0.5);
       }},
      {"claim",
       [](Driver& driver, Harvest& data) {
         Running(data, 8, 1);
         OpenPanel<Button>(driver);
         // Comes on top of the 1.2 seconds inside OpenPanel, so the picture falls 4.7 seconds
         // after the panel was opened.
         driver.Wait(3.5);
       }},
      {"complete",
       [](Driver& driver, Harvest& data) {
         Running(data, 16, 4);
         OpenPanel<Button>(driver);
       }},
  };
  for (const Scene& scene : scenes) {
    // The function is copied into the picture because the scenes array is gone by the time the
    // picture is shown. With event "orange" and what "tooltip" the name is
    // "events/harvest-orange-tooltip".
    Catalogue<GalleryPicture>::Add(fmt::format("events/harvest-{}-{}", event, scene.what),
                                   {[show = scene.show, harvest](Driver& driver) { show(driver, harvest()); }});
  }
}

[[maybe_unused]] const bool kPictures = [] {
  AddPictures<OrangeHarvestEventController>("orange", Orange);
  AddPictures<PumkinEventController>("pumpkin", Pumpkin);
  return true;
}();

}  // namespace
}  // namespace pan::lab
