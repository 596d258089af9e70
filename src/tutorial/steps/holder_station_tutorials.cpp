/*
 * Builds the lessons in which a tray's AddIngredient fills a station that then cooks. The skillet
 * lessons end a dish with the station's own ServeFood, while the crab and pie lessons share
 * PlatedSteps, which adds an optional topping and a plate. The lists follow the indexes that the
 * handlers pass to Press, so inserting a step means renumbering those after it. The lesson with
 * two customers extends its base class's list and activates the second customer between the
 * dishes.
 */
#include "tutorial/steps/holder_station_tutorials.h"

#include "engine/scene/registry.h"
#include "play/customers/customer_controller.h"
#include "stations/cookers/cookers.h"
#include "stations/cookers/serving_cookers.h"
#include "stations/holders/holders.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(BaseMachineTutController, StepTutorial);
REGISTER_COMPONENT(HauChickenTutController, BaseMachineTutController);
REGISTER_COMPONENT(KingCrabTutController, StepTutorial);
REGISTER_COMPONENT(ApplePieTutController, StepTutorial);

namespace {

using lesson_wait::kCookMargin;
using lesson_wait::kOrder;
using lesson_wait::kStep;
/// The plated dish is handed over at once.
constexpr double kServeWait = 0.1;
/// The second customer walks in and orders meanwhile.
constexpr double kSecondOrderWait = 5.5;
constexpr double kSecondStepWait = 0.2;
constexpr double kSecondCookMargin = 0.3;

/// The tray into the station, the dish onto a plate, the topping on it, and the plate to the customer.
struct PlatedLesson {
  // Refers to the controller's own vector, so a PlatedLesson is meant to live only for the call to
  // PlatedSteps. The actions copy single Refs out of it and never hold the lesson.
  const std::vector<Ref<Node>>& panels;
  Ref<Holder> holder;
  Ref<Machine> station;
  /// None passes the topping's step over.
  Ref<ToppingIngredient> topping;
  Ref<ServePlateController> plate;
};

// Returns five steps with or without a topping: when it is null, step 3 is marked as skipped and
// the plate's step keeps index 4.
std::vector<TutorialStep> PlatedSteps(const PlatedLesson& lesson) {
  const auto panel = [&](size_t index) { return StepTutorial::PanelOf(lesson.panels, index); };
  return {
      {.panel = panel(0), .wait = kOrder},
      {.panel = panel(1), .wait = kStep, .action = [holder = lesson.holder] { holder->AddIngredient(); }},
      {.panel = panel(2),
       .wait = kCookMargin,
       .cooking = lesson.station,
       .shortWithInstantCook = true,
       .action = [station = lesson.station] { station->ServeFood(); }},
      {.panel = panel(3),
       .wait = kStep,
       .action = [topping = lesson.topping] { topping->AddIngredient(); },
       .skip = !lesson.topping},
      {.panel = panel(4), .wait = kServeWait, .action = [plate = lesson.plate] { plate->ServeFood(); }},
  };
}

}  // namespace

std::vector<TutorialStep> BaseMachineTutController::Steps() {
  return {
      {.panel = PanelOf(tutorialPanels, 0), .wait = kOrder},
      {.panel = PanelOf(tutorialPanels, 1),
       .wait = kStep,
       .action = [this] { ingredientHolderChicken->AddIngredient(); }},
      {.panel = PanelOf(tutorialPanels, 2),
       .wait = kCookMargin,
       .cooking = machineChicken,
       .shortWithInstantCook = true,
       .action = [this] { machineChicken->ServeFood(); }},
  };
}

std::vector<TutorialStep> HauChickenTutController::Steps() {
  std::vector<TutorialStep> steps = BaseMachineTutController::Steps();
  // Comes after the three base steps, so it has index 3. The customer is activated in prepare, not
  // in the action, so that the walk in falls within the wait of 5.5.
  steps.push_back({.panel = PanelOf(tutorialPanels_2, 0), .wait = kSecondOrderWait, .prepare = [this] {
                     customerController->node.SetActive(true);
                   }});
  steps.push_back({.panel = PanelOf(tutorialPanels_2, 1), .wait = kSecondStepWait, .action = [this] {
                     ingredientHolderHau->AddIngredient();
                   }});
  // Index 5, cooking in machineHau and not in the first dish's machineChicken, with a margin of
  // 0.3 in place of kCookMargin.
  steps.push_back({.panel = PanelOf(tutorialPanels_2, 2),
                   .wait = kSecondCookMargin,
                   .cooking = machineHau,
                   .shortWithInstantCook = true,
                   .action = [this] { machineHau->ServeFood(); }});
  return steps;
}

std::vector<TutorialStep> KingCrabTutController::Steps() {
  return PlatedSteps({.panels = tutorialPanels,
                      .holder = ingredientHolder,
                      .station = machine,
                      .topping = ingredientTopping,
                      .plate = servePlate});
}

// The plate's step is index 4, which OnClickIngredientTut presses here; the topping's is 3,
// pressed by OnClickToppingTut.
std::vector<TutorialStep> ApplePieTutController::Steps() {
  return PlatedSteps({.panels = tutorialPanels,
                      .holder = ingredientHolder,
                      .station = machine,
                      .topping = ingredientTopping,
                      .plate = servePlate});
}

}  // namespace pan
