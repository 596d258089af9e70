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
constexpr double kMatchaStartWait = 0.2;
constexpr double kMatchaMargin = 0.3;

struct BunTargets {
  Ref<BunMachine> bun;
  Ref<IngredientHolder> holder;
  Ref<Machine> grill;
  Ref<ServePlateController> plate;
};

/// Order, bun, holder, grill, dish, on those five panels. Instant cook does not shorten the grill's wait.
std::vector<TutorialStep> BunSteps(const std::array<Ref<Node>, 5>& panels, const BunTargets& to) {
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
  return BunSteps({orderTut, bunTut, steakTut, steakmachineTut, burgerTut},
                  {bunMachine, steakHolder, steakMachine, servePlate});
}

std::vector<TutorialStep> MachineTutorialRestaurant10::Steps() {
  std::vector<TutorialStep> steps =
      BunSteps({PanelAt(grillPorkTutPanel, 0), PanelAt(grillPorkTutPanel, 1), PanelAt(grillPorkTutPanel, 2),
                PanelAt(grillPorkTutPanel, 3), PanelAt(grillPorkTutPanel, 4)},
               {bunMachine, GrillporkHolder, grillPorkMachine, kebabServePlate});
  steps.push_back({.panel = PanelAt(matchaTutPanel, 0), .wait = kSecondOrderWait, .prepare = [this] {
                     customerController->node.SetActive(true);
                   }});
  steps.push_back({.panel = PanelAt(matchaTutPanel, 1), .wait = kMatchaStartWait, .action = [this] {
                     matchaMachine->FillIngredent();
                   }});
  steps.push_back({.panel = PanelAt(matchaTutPanel, 2),
                   .wait = kMatchaMargin,
                   .cooking = matchaMachine,
                   .shortWithInstantCook = true,
                   .action = [this] { matchaServePlate->ServeFood(); }});
  return steps;
}

}  // namespace pan
