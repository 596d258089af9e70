/*
 * Builds the step tables of two oven lessons, which StepTutorial reads once at its start and plays
 * in order. The click handlers press by index, so a row's place must match both its Press number
 * and its panel in tutorialPanels. A row's action runs before the next row's wait starts, so each
 * later wait counts from the tap before it.
 */
#include "tutorial/steps/oven_tutorials.h"

#include "core/content/item_ids.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/registry.h"
#include "stations/cookers/serving_cookers.h"
#include "stations/holders/givers.h"
#include "stations/holders/holders.h"
#include "stations/makers/makers.h"
#include "stations/plates/pizza_plates.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(PizzaMachineTutorialController, StepTutorial);
REGISTER_COMPONENT(CheeseCakeTutController, StepTutorial);

namespace {

using lesson_wait::kCookMargin;
using lesson_wait::kOrder;
using lesson_wait::kStep;
/// The baked pizza slides out of the oven.
constexpr double kOvenOpens = 0.1;
/// The oven sets the finished cake on its stand 0.1 s after the cooking.
constexpr double kCakePlated = 0.3;

}  // namespace

double PizzaMachineTutorialController::BakingWait() const {
  if (LevelDataController::instance->CheckItemActive(ItemId::kInstantCook))
    return lesson_wait::kInstantCook + kOvenOpens;
  // Another kitchen's oven has a record of its own.
  DataController& data = *DataController::instance;
  const int oven = data.CurrentRestaurant().IsMachineId(kPizzaOvenId) ? kPizzaOvenId : pizzaMachine->id;
  // With 4 s of baking this gives 4 + 0.1 + 0.1 = 4.2 s; the booster's branch gives 0.2 + 0.1 =
  // 0.3 s.
  return data.GetMachineWorkTime(oven, false) + kCookMargin + kOvenOpens;
}

std::vector<TutorialStep> PizzaMachineTutorialController::Steps() {
  // PizzaHolderTut runs after the topping's action, as the third wait begins. BakingWait is called
  // only after the board's tap, so it sees the booster as it stands then.
  return {
      {.panel = PanelOf(tutorialPanels, 0), .wait = kOrder},
      {.panel = PanelOf(tutorialPanels, 1), .wait = kStep, .action = [this] { ingredientTopping->AddIngredient(); }},
      {.panel = PanelOf(tutorialPanels, 2),
       .wait = kStep,
       .prepare = [this] { pizzaHolder->PizzaHolderTut(); },
       .action = [this] { pizzaPlate->PizzaTut(); }},
      {.panel = PanelOf(tutorialPanels, 3),
       .measure = [this] { return BakingWait(); },
       .action = [this] { pizzaMachine->ServeFood(); }},
  };
}

std::vector<TutorialStep> CheeseCakeTutController::Steps() {
  // With 4 s of baking the stand's panel opens after 0.1 + 0.3 + 4 = 4.4 s, with the booster after
  // 0.2 + 0.3 = 0.5 s.
  return {
      {.panel = PanelOf(tutorialPanels, 0), .wait = kOrder},
      {.panel = PanelOf(tutorialPanels, 1), .wait = kStep, .action = [this] { ingredientHolder->AddIngredient(); }},
      {.panel = PanelOf(tutorialPanels, 2),
       .wait = kCookMargin,
       .cooking = machine,
       .shortWithInstantCook = true,
       .then = kCakePlated,
       .action = [this] { servePlate->ServeFood(); }},
  };
}

}  // namespace pan
