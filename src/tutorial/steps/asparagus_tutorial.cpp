/*
 * Lays out a lesson of seven taps as a list of steps, each with its panel, its wait and, after the
 * first, the station or plate that the tap works. Two dishes overlap: the second step starts the
 * asparagus and notes the time, and the sixth works out its wait from that note, since the steps
 * between take as long as the player does.
 */
#include "tutorial/steps/asparagus_tutorial.h"

#include <cmath>

#include "core/content/item_ids.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/registry.h"
#include "stations/holders/holders.h"
#include "stations/machine.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(AsparagusMachineTutorialController, StepTutorial);

namespace {

constexpr double kStartWait = 0.1;
/// The stew is taken out a little after it is done.
constexpr double kStewMargin = 0.5;
constexpr double kAsparagusLead = 0.1;
constexpr double kAsparagusMargin = 0.2;
constexpr double kInstantAsparagus = 0.1;
constexpr double kDishWait = 0.1;

}  // namespace

double AsparagusMachineTutorialController::AsparagusWait() const {
  // Instant cook gives a fixed 0.2 seconds, whatever the start time.
  if (LevelDataController::instance->CheckItemActive(ItemId::kInstantCook)) return kAsparagusLead + kInstantAsparagus;
  const double done = startTime + DataController::instance->GetMachineWorkTime(asparagusMachine->id, false);
  // Started at 100 with a work time of 8, the asparagus is done at 108. Asked at 105, the wait is
  // 0.1 + 3 + 0.2 = 3.3 seconds; asked at 110, it is 0.1 + 2 + 0.2 = 2.3.
  return kAsparagusLead + std::abs(Time::Now() - done) + kAsparagusMargin;
}

std::vector<TutorialStep> AsparagusMachineTutorialController::Steps() {
  // The actions read the station fields when they run, but `cooking` takes `machine` as the list
  // is built, so that field must be set by then.
  return {
      {.panel = StepTutorial::PanelOf(tutorialPanels, 0), .wait = lesson_wait::kOrder},
      {.panel = StepTutorial::PanelOf(tutorialPanels, 1),
       .wait = kStartWait,
       .action =
           [this] {
             // The wait for the asparagus plate counts from here, so this must stay with the
             // filling of the station.
             startTime = Time::Now();
             asparagusMachine->FillIngredent();
           }},
      {.panel = StepTutorial::PanelOf(tutorialPanels, 2),
       .wait = lesson_wait::kStep,
       .action = [this] { ingredientHolder->AddIngredient(); }},
      {.panel = StepTutorial::PanelOf(tutorialPanels, 3),
       .wait = kStewMargin,
       .cooking = machine,
       .shortWithInstantCook = true,
       .action = [this] { machine->ServeFood(); }},
      {.panel = StepTutorial::PanelOf(tutorialPanels, 4),
       .wait = lesson_wait::kStep,
       .action = [this] { ingredientTopping->AddIngredient(); }},
      {.panel = StepTutorial::PanelOf(tutorialPanels, 5),
       .measure = [this] { return AsparagusWait(); },
       .action = [this] { asparagusServePlate->ServeFood(); }},
      {.panel = StepTutorial::PanelOf(tutorialPanels, 6),
       .wait = kDishWait,
       .action = [this] { FoodservePlate->ServeFood(); }},
  };
}

}  // namespace pan
