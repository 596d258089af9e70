/*
 * Builds two item lessons: one has the player give an ice cream to a set customer between two
 * plain panels, the other is a single step that starts the game loop and uses the pudding.
 */
#include "tutorial/steps/item_tutorials.h"

#include "engine/scene/registry.h"
#include "play/customers/customer_controller.h"
#include "play/items/ice_cream_item.h"
#include "play/items/pudding_item_controller.h"
#include "play/level/game_controller.h"

namespace pan {

REGISTER_COMPONENT(IceCreamSelectTutorial, StepTutorial);
REGISTER_COMPONENT(PuddingTutorialController, StepTutorial);

namespace {

/// The customers walk in.
constexpr double kOpeningWait = 1;
/// The ice cream flies meanwhile.
constexpr double kStepWait = 0.2;

}  // namespace

std::vector<TutorialStep> IceCreamSelectTutorial::Steps() {
  return {
      {.panel = characterTutPanel, .wait = kOpeningWait},
      {.panel = iceCreamTutPanel,
       .wait = kStepWait,
       .action =
           [this] {
             // Cleared before the next call, which therefore runs with the flag already false.
             iceCreamItem->isTut = false;
             iceCreamItem->CanUseIceCreamToCustomer(*customer);
           }},
      {.panel = AutoTutPanel, .wait = kStepWait},
  };
}

std::vector<TutorialStep> PuddingTutorialController::Steps() {
  return {
      {.panel = puddingTutorialPanel,
       .wait = kOpeningWait,
       .action =
           [this] {
             // The loop is started by hand before the pudding is clicked, so the click comes after
             // the start.
             GameController::instance->ManualStartGameLoop();
             puddingItem->OnClickPudding();
             iceCreamItem->isTut = false;
           }},
  };
}

// Removes the lesson's whole node, and this component with it, once the lesson finishes.
void PuddingTutorialController::OnFinishTut() { node.Destroy(); }

}  // namespace pan
