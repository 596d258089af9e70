/*
 * Builds the step lists of lessons in which a holder feeds a station and a plate hands over the
 * dish. DishSteps makes the shared run of steps, and the controllers supply their own targets and
 * waits. A step's place in the list must match the index its handler passes to Press, so steps
 * can't be reordered or dropped without changing the handlers. The patisserie's lesson appends a
 * second customer's steps and keeps the first holder untappable until the second dish is served.
 */
#include "tutorial/steps/holder_dish_tutorials.h"

#include "engine/input/tap_area.h"
#include "engine/scene/registry.h"
#include "play/customers/customer_controller.h"
#include "stations/holders/holders.h"
#include "stations/machine.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(MachineTutorialController, StepTutorial);
REGISTER_COMPONENT(MachineTutorialRestaurant6, MachineTutorialController);
REGISTER_COMPONENT(PlainDishTutorial, StepTutorial);
REGISTER_COMPONENT(MachineTutorialController16, PlainDishTutorial);
REGISTER_COMPONENT(FoieGrasMachineTutorialController, PlainDishTutorial);

namespace {

/// The hot-dog stand's customer has further to walk.
constexpr double kLongOrderWait = 1.5;
constexpr double kDishWait = 0.1;
constexpr double kFoieGrasDishWait = 0.2;
/// The patisserie's second customer walks in and orders.
constexpr double kSecondOrderWait = 4;

// The actions capture this by value, since they run after DishSteps has returned and its argument,
// a temporary at both calls, is gone.
struct DishTargets {
  Ref<IngredientHolder> holder;
  Ref<Machine> station;
  Ref<ToppingIngredient> topping;
  Ref<ServePlateController> plate;
};

/// Order, holder, station, topping, dish: the panels in that order. With `toppingStep` the fourth panel is the
/// topping's, passed over in a kitchen without a topping; without, there is none.
std::vector<TutorialStep> DishSteps(const std::vector<Ref<Node>>& panels, const DishTargets& to, bool toppingStep,
                                    double orderWait, double dishWait) {
  // Panel index of the plate's step and also its place in the list: four steps come before it with
  // a topping step, three without.
  const size_t dish = toppingStep ? 4 : 3;
  std::vector<TutorialStep> steps{
      {.panel = StepTutorial::PanelOf(panels, 0), .wait = orderWait},
      {.panel = StepTutorial::PanelOf(panels, 1),
       .wait = lesson_wait::kStep,
       .action = [to] { to.holder->AddIngredient(); }},
      {.panel = StepTutorial::PanelOf(panels, 2),
       .wait = lesson_wait::kCookMargin,
       .cooking = to.station,
       .shortWithInstantCook = true,
       .action = [to] { to.station->ServeFood(); }},
  };
  // A null topping marks the step as skipped instead of leaving it out, so the plate's step stays
  // at index 4, which MachineTutorialController::OnClickFoodTut presses.
  if (toppingStep) {
    steps.push_back({.panel = StepTutorial::PanelOf(panels, 3),
                     .wait = lesson_wait::kStep,
                     .action = [to] { to.topping->AddIngredient(); },
                     .skip = !to.topping});
  }
  steps.push_back(
      {.panel = StepTutorial::PanelOf(panels, dish), .wait = dishWait, .action = [to] { to.plate->ServeFood(); }});
  return steps;
}

void SetTappable(KitchenPiece& piece, bool tappable) {
  if (piece.tapArea) piece.tapArea->SetEnabled(tappable);
}

}  // namespace

std::vector<TutorialStep> MachineTutorialController::Steps() {
  return DishSteps(tutorialPanels, {ingredientHolder, machine, ingredientTopping, servePlate}, true,
                   lesson_wait::kOrder, kDishWait);
}

std::vector<TutorialStep> MachineTutorialRestaurant6::Steps() {
  std::vector<TutorialStep> steps = MachineTutorialController::Steps();
  // The player could otherwise fill the station that the lesson is about to fill.
  steps.at(1).action = [this, next = steps.at(1).action] {
    // The capture copied the base action before the assignment replaced it, so next() still adds
    // the ingredient. The holder stays untappable until the last action below.
    SetTappable(*ingredientHolder, false);
    next();
  };
  // The first dish takes indexes 0 to 4, so these steps begin at 5, the index of
  // OnClickOrderTut_2.
  std::ranges::move(SecondOrderSteps(tutorialPanels_2, customerController, kSecondOrderWait, mousseMachine,
                                     [this] {
                                       mouseServePlate->ServeFood();
                                       SetTappable(*mousseMachine, true);
                                       SetTappable(*ingredientHolder, true);
                                     }),
                    std::back_inserter(steps));
  return steps;
}

std::vector<TutorialStep> PlainDishTutorial::Steps() {
  return DishSteps(tutorialPanels, {ingredientHolder, machine, nullptr, servePlate}, false, orderWait, dishWait);
}

MachineTutorialController16::MachineTutorialController16() : PlainDishTutorial(kLongOrderWait, kDishWait) {}

FoieGrasMachineTutorialController::FoieGrasMachineTutorialController()
    : PlainDishTutorial(lesson_wait::kOrder, kFoieGrasDishWait) {}

}  // namespace pan
