/*
 * Builds the step lists of two lessons from one shared sequence of order, bun, holder, grill and
 * plate. The burger lesson is that sequence alone. The other lesson adds the steps of a second
 * customer's order behind it, so its first five steps keep their places.
 */
#include "tutorial/steps/bun_tutorials.h"

#include "engine/scene/registry.h"
#include "play/customers/customer_controller.h"
#include "stations/holders/givers.h"
#include "stations/holders/holders.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(BurgerTutorialController, StepTutorial);
REGISTER_COMPONENT(MachineTutorialRestaurant10, StepTutorial);

namespace {

/// The kebab house's second customer walks in and orders.
constexpr double kSecondOrderWait = 5;

// The actions each capture a copy of this, because they run long after the function that built
// them has returned; a reference to its parameter would dangle by then.
struct BunTargets {
  Ref<BunMachine> bun;
  Ref<IngredientHolder> holder;
  Ref<Machine> grill;
  Ref<ServePlateController> plate;
};

/// Order, bun, holder, grill, dish, on those five panels. Instant cook does not shorten the grill's wait.
std::vector<TutorialStep> BunSteps(const std::array<Ref<Node>, 5>& panels, const BunTargets& to) {
  // The order step has no action here. The grill step names the grill as `cooking`, so its wait
  // depends on that station and not on the margin alone.
  return {
      {.panel = panels[0], .wait = lesson_wait::kOrder},
      {.panel = panels[1], .wait = lesson_wait::kStep, .action = [to] { to.bun->ServeFood(); }},
      {.panel = panels[2], .wait = lesson_wait::kStep, .action = [to] { to.holder->AddIngredient(); }},
      {.panel = panels[3],
       .wait = lesson_wait::kCookMargin,
       .cooking = to.grill,
       .action = [to] { to.grill->ServeFood(); }},
      {.panel = panels[4], .wait = lesson_wait::kStep, .action = [to] { to.plate->ServeFood(); }},
  };
}

}  // namespace

std::vector<TutorialStep> BurgerTutorialController::Steps() {
  // Both lists are matched by position: the panels in the order of the steps, the stations in the
  // order of the fields of `BunTargets`. Changing the order of either would pair a panel with
  // another station's action.
  return BunSteps({orderTut, bunTut, steakTut, steakmachineTut, burgerTut},
                  {bunMachine, steakHolder, steakMachine, servePlate});
}

std::vector<TutorialStep> MachineTutorialRestaurant10::Steps() {
  std::vector<TutorialStep> steps =
      BunSteps({StepTutorial::PanelOf(grillPorkTutPanel, 0), StepTutorial::PanelOf(grillPorkTutPanel, 1),
                StepTutorial::PanelOf(grillPorkTutPanel, 2), StepTutorial::PanelOf(grillPorkTutPanel, 3),
                StepTutorial::PanelOf(grillPorkTutPanel, 4)},
               {bunMachine, GrillporkHolder, grillPorkMachine, kebabServePlate});
  // The new steps follow from index 5, after the bun steps at 0 to 4. The plate is looked up
  // through `this` when its step runs, while the other arguments are read now.
  std::ranges::move(SecondOrderSteps(matchaTutPanel, customerController, kSecondOrderWait, matchaMachine,
                                     [this] { matchaServePlate->ServeFood(); }),
                    std::back_inserter(steps));
  return steps;
}

}  // namespace pan
