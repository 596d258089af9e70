/*
 * Builds the five steps of the combo lesson: the first and last only show a panel, and the three
 * between serve a ready dish each from its own plate.
 */
#include "tutorial/steps/combo_tutorial_controller.h"

#include "engine/scene/registry.h"
#include "stations/plates/plates.h"

namespace pan {

REGISTER_COMPONENT(ComboTutorialController, StepTutorial);

namespace {

constexpr double kCharacterWait = 1;
/// The three customers walk in and sit down.
constexpr double kCustomersWait = 5.5;
/// The combo's burst shows first.
constexpr double kComboWait = 0.5;

}  // namespace

std::vector<TutorialStep> ComboTutorialController::Steps() {
  // The order matches the indexes the handlers pass to Press: 1 serves TeaPlate, 2 breadPlate, 3
  // jamPlate.
  return {
      {.panel = characterTutorial, .wait = kCharacterWait},
      {.panel = coffeTutorial, .wait = kCustomersWait, .action = [this] { TeaPlate->ServeFood(); }},
      {.panel = breadTutorial, .wait = lesson_wait::kStep, .action = [this] { breadPlate->ServeFood(); }},
      {.panel = jamTutorial, .wait = lesson_wait::kStep, .action = [this] { jamPlate->ServeFood(); }},
      {.panel = comboTutorial, .wait = kComboWait},
  };
}

}  // namespace pan
