/*
 * Gives four groups a set-up of their own; the others registered here add nothing but their rules.
 * Three of the four wrap StationGroup::SetUp(), where the order around that call matters, and the
 * grill's replaces it.
 */
#include "stations/groups/groups.h"

#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr float kFadedLockAlpha = 0.25;

}  // namespace

REGISTER_COMPONENT(MultiMachineController, StationGroup);
REGISTER_COMPONENT(MultiMisoMachine, MultiMachineController);
REGISTER_COMPONENT(MultiWaterMachine, StationGroup);
REGISTER_COMPONENT(CrepeMachineSpriteController, StationGroup);
REGISTER_COMPONENT(CroissantMachineSpriteController, StationGroup);
REGISTER_COMPONENT(PizzaMultiMachineController, StationGroup);
REGISTER_COMPONENT(MultiMachineChickenController, StationGroup);
REGISTER_COMPONENT(CrabMachineLevel, StationGroup);
REGISTER_COMPONENT(ApplePieMachineLevel, StationGroup);
REGISTER_COMPONENT(GrillMachineController, StationGroup);
REGISTER_COMPONENT(PlateLevelController, StationGroup);
REGISTER_COMPONENT(PizzaPlateLevelController, StationGroup);
REGISTER_COMPONENT(PizzaController, StationGroup);
REGISTER_COMPONENT(PizzaCocktailController, StationGroup);
REGISTER_COMPONENT(CheesePlateController, StationGroup);
REGISTER_COMPONENT(SodePlateLevel, StationGroup);

void ApplePieMachineLevel::SetUp() {
  StationGroup::SetUp();
  // Uses Count() rather than Owned(), which is 0 while the station is locked: with 2 shelves
  // counted, the locks start at the third either way.
  ShowLocks(units, locks, Count());
}

void ApplePieMachineLevel::CheckLock(bool isBaking) {
  for (const auto& lock : locks) lock->alpha = isBaking ? kFadedLockAlpha : 1;
}

// The base set-up is left out, as it needs a first entry in `units`, which this group may not
// have.
void GrillMachineController::SetUp() {
  if (!sausageMachines.empty()) ShowLocks(sausageMachines, sausageLocks, UnitsOwned(sausageMachines.front()->id));
  if (!steakMachines.empty()) ShowLocks(steakMachines, steakLocks, UnitsOwned(steakMachines.front()->id));
}

void PlateLevelController::SetUp() {
  // Must precede the base set-up, which reads the dressing rule.
  rules.dressing = isCheckCompleteUpgradeProcess ? Dressing::IfUnlocked : Dressing::Never;
  StationGroup::SetUp();
}

void PizzaPlateLevelController::SetUp() {
  // First, because the set-up may complete an upgrade, and that adds a plate only from the next level on.
  ShowFirst(Owned(), servePlates);
  StationGroup::SetUp();
}

}  // namespace pan
