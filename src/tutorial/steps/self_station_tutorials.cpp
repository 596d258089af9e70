/*
 * Three lessons share one table: SelfStationSteps lays out the order, the start and the plate, and
 * each lesson passes its panels, its starting call and its station. The rows must keep this order,
 * since the click handlers press 0, 1 and 2.
 */
#include "tutorial/steps/self_station_tutorials.h"

#include "engine/scene/registry.h"
#include "stations/holders/holders.h"
#include "stations/makers/makers.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(YakitoriTutorialController, StepTutorial);
REGISTER_COMPONENT(OrangeMachineTutorial, StepTutorial);
REGISTER_COMPONENT(IceCreamTutorialController, StepTutorial);

namespace {

constexpr double kStartWait = 0.1;
/// The dish is served a moment after the station has plated it.
constexpr double kPlatedMargin = 0.25;

/// Order, start, plate. `dish` has its cooking set by the caller.
std::vector<TutorialStep> SelfStationSteps(Ref<Node> order, Ref<Node> start, std::function<void()> starting,
                                           TutorialStep dish, Ref<ServePlateController> plate) {
  // With 3 s of cooking the dish's panel opens after 3.25 s; with the booster after 0.2 s, as this
  // margin is then left out.
  dish.wait = kPlatedMargin;
  dish.shortWithInstantCook = true;
  // The plate is captured by value, because the tap comes after this function has returned.
  dish.action = [plate] { plate->ServeFood(); };
  return {
      {.panel = std::move(order), .wait = lesson_wait::kOrder},
      {.panel = std::move(start), .wait = kStartWait, .action = std::move(starting)},
      std::move(dish),
  };
}

}  // namespace

std::vector<TutorialStep> YakitoriTutorialController::Steps() {
  // WaitOf finds the cooking time by machineId; left at 0, it adds none.
  return SelfStationSteps(
      orderTutPanel, IngredientHolderTutPanel, [this] { ingredientHolder->AddIngredient(); },
      {.panel = FoodTutPanel, .cookingId = machineId}, servePlate);
}

std::vector<TutorialStep> OrangeMachineTutorial::Steps() {
  return SelfStationSteps(
      orderTutPanel, MachineTutPanel, [this] { Machine->FillIngredent(); }, {.panel = FoodTutPanel, .cooking = Machine},
      servePlate);
}

std::vector<TutorialStep> IceCreamTutorialController::Steps() {
  return SelfStationSteps(
      orderTut, iceCreamMachineTut, [this] { iceCreamMachine->FillIngredent(); },
      {.panel = iceCreamTut, .cooking = iceCreamMachine}, servePlate);
}

}  // namespace pan
