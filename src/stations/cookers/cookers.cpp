/*
 * Registers the cookers that work with plates and adds the behaviour that their rules and styles
 * cannot express. The lobster station stretches its cooking clip on request, the stew pot lifts
 * its lid a little after completion, and the pie oven's shelf changes its drawing order, the locks
 * and the bin it uses.
 */
#include "stations/cookers/cookers.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "stations/groups/groups.h"
#include "stations/looks/machine_animation_controller.h"
#include "stations/trash_bin_controller.h"

namespace pan {
namespace {

constexpr float kLobsterClipSeconds = 8;
constexpr double kLidLiftSeconds = 0.5;

}  // namespace

REGISTER_COMPONENT(BreadMachine, BurningCooker);
REGISTER_COMPONENT(WhippedCreamMachine, BurningCooker);
REGISTER_COMPONENT(CakeMachine, BurningCooker);
REGISTER_COMPONENT(WaffleMachine, BurningCooker);
REGISTER_COMPONENT(LobsterMachine, BurningCooker);
REGISTER_COMPONENT(CroissantMachine, BurningCooker);
REGISTER_COMPONENT(CrabMachineLevelController, BurningCooker);
REGISTER_COMPONENT(StewchickenMachine, BurningCooker);
REGISTER_COMPONENT(ApplePieMachineController, BurningCooker);
REGISTER_COMPONENT(GrillPorkMachine, BurningCooker);
REGISTER_COMPONENT(SausageMachine, BurningCooker);
REGISTER_COMPONENT(SausageMachineLevel, BurningCooker);
REGISTER_COMPONENT(ServePlatePizzaController, BurningCooker);

void LobsterMachine::SetUp() {
  // ScaleWorkDuration is a scene field, so the constructor is too early to read it. The style is
  // changed before the base SetUp so that it already holds there.
  if (ScaleWorkDuration) style.cookingClipSeconds = kLobsterClipSeconds;
  BurningCooker::SetUp();
}

void StewchickenMachine::Show(Moment moment) {
  BurningCooker::Show(moment);
  if (state == MachineStates::Completed) StartRoutine(DelayPlayAnim());
}

Routine StewchickenMachine::DelayPlayAnim() {
  co_await Wait(kLidLiftSeconds);
  // A quick player has the lid back on by now.
  if (state != MachineStates::Working) machineBodyAnimation->PlayAnimation("idle_2", /*isLoop=*/false);
}

void ApplePieMachineController::Show(Moment moment) {
  BurningCooker::Show(moment);
  // A ready or burned pie keeps what Filled set: sorting order 1 and the locks told that the shelf
  // is baking. Emptied and Revived set both back.
  if (moment == Moment::Completed || moment == Moment::Burned) return;
  const bool isBaking = moment == Moment::Filled;
  node.sortingOrder = isBaking ? 1 : 0;
  if (const auto oven = FindComponent<ApplePieMachineLevel>()) oven->CheckLock(isBaking);
}

// Pies go into a bin of their own. TossFood still empties the station afterwards.
void ApplePieMachineController::Discard() { TrashBinApplePie::InScene().TossTrash(foodId); }

}  // namespace pan
