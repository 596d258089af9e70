#include "tutorial/steps/first_play_tutorial.h"

#include "engine/scene/registry.h"
#include "play/level/level_reports.h"
#include "services/analytics/api_controller.h"
#include "stations/holders/holders.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(FirstPlayTutorial, StepTutorial);

namespace {

/// The customers walk in during the first waits.
constexpr double kCharacterWait = 0.5;
constexpr double kOrderWait = 1;
constexpr double kStepWait = 0.25;
/// The bread is taken out a little after it is done.
constexpr double kBreadMargin = 0.5;
/// The coins of the first pay land first.
constexpr double kCollectWait = 0.9;

}  // namespace

void FirstPlayTutorial::OnOpen() {
  After(kCharacterWait, [] {
    APIController::instance->LogEventBeginTut();
    level_reports::FirstTutorialBegun();
  });
}

std::vector<TutorialStep> FirstPlayTutorial::Steps() {
  return {
      {.panel = characterTut, .wait = kCharacterWait},
      {.panel = orderTut, .wait = kOrderWait},
      {.panel = breadTut, .wait = kStepWait, .action = [this] { breadHolder->AddIngredient(); }},
      {.panel = breadMachineTut,
       .wait = kBreadMargin,
       .cooking = breadMachine,
       .freeze = false,
       .focus = focusCooking,
       .action = [this] { breadMachine->ServeFood(); },
       .dishIn = breadMachine},
      {.panel = jamTut, .wait = kStepWait, .action = [this] { jamTopping->AddIngredient(); }},
      {.panel = sandwichJamTut, .wait = kStepWait, .action = [this] { servePlate->ServeFood(); }},
      {.panel = collectTut, .wait = kCollectWait},
  };
}

}  // namespace pan
