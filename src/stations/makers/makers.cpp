/*
 * Adds what some batch makers need beyond their rules: skewers counted by level, a looping pot, a
 * cup that hides, and tools that travel to the plate they fill. Each override also runs
 * BatchMaker's version, and the order matters: the curry pot changes its style beforehand, while
 * the others adjust the result afterwards.
 */
#include "stations/makers/makers.h"

#include "core/player/progress_view.h"
#include "engine/scene/registry.h"
#include "stations/looks/level_image.h"

namespace pan {
namespace {

/// By then the skewer grill's group has looked for a finished upgrade.
constexpr double kSecondSetUpSeconds = 0.5;

}  // namespace

REGISTER_COMPONENT(TakoyakiMachineController, BatchMaker);
REGISTER_COMPONENT(MisoMachineController, BatchMaker);
REGISTER_COMPONENT(YakitoriMachineController, BatchMaker);
REGISTER_COMPONENT(CheeseMachineController, BatchMaker);
REGISTER_COMPONENT(SashimiMachineController, BatchMaker);
REGISTER_COMPONENT(OvenMachineController, BatchMaker);
REGISTER_COMPONENT(FrenchFriedMachine, BatchMaker);
REGISTER_COMPONENT(IceCreamMachine, BatchMaker);
REGISTER_COMPONENT(CurryMachine, BatchMaker);
REGISTER_COMPONENT(GreenTeaMachine, BatchMaker);
REGISTER_COMPONENT(SoupMachine, BatchMaker);
REGISTER_COMPONENT(JuiceMachineController, BatchMaker);
REGISTER_COMPONENT(KachangMachine, BatchMaker);
REGISTER_COMPONENT(PizzaCocktailMachineController, BatchMaker);
REGISTER_COMPONENT(SodaMachineController, BatchMaker);
REGISTER_COMPONENT(KouchaMachineController, BatchMaker);
REGISTER_COMPONENT(CocktailMachineController, BatchMaker);

void YakitoriMachineController::SetUp() {
  BatchMaker::SetUp();
  ShowSkewers();
  StartRoutine(CatchUpWithUpgrade());
}

void YakitoriMachineController::ShowSkewers() {
  // At level 2, children 0 and 1 show and the rest are hidden.
  for (int i = 0; i < contents->ChildCount(); ++i) contents->Child(i).SetActive(i < level);
}

Routine YakitoriMachineController::CatchUpWithUpgrade() {
  co_await WaitReal(kSecondSetUpSeconds);
  // The level read at set-up may be out of date by now, so the skin and the skewers are both
  // redone from the stored one.
  level = Hub().GetMachineLevel(id);
  SetupSkin();
  ShowSkewers();
}

void CurryMachine::SetUp() {
  // Comes before the base set-up, so anything started there already has the loop setting. In the
  // constructor isRes7 would still hold its default.
  style.body.filled.loop = isRes7;
  BatchMaker::SetUp();
}

void SodaMachineController::Step() {
  BatchMaker::Step();
  const bool isPlaceTaken = !plates.empty() && FirstFilled(plates) == plates.front();
  // A cup that is showing stays until work ends, even if the first place fills. One that began
  // hidden appears as soon as that place is free.
  contents->SetActive(state == MachineStates::Working && (contents->IsActiveSelf() || !isPlaceTaken));
}

void KouchaMachineController::SetUp() {
  BatchMaker::SetUp();
  if (sprBase) ShowLevel(*sprBase, level);
}

void KouchaMachineController::Show(Moment moment) {
  BatchMaker::Show(moment);
  // Needs a target, which exists because this maker fills one plate at a time.
  if (moment == Moment::Filled && isMovePotWhenFillIngredent) node.SetWorldPosition(target->node.WorldPosition());
  if (moment == Moment::Emptied) node.SetPosition(rest.position);
}

void CocktailMachineController::Show(Moment moment) {
  BatchMaker::Show(moment);
  if (moment == Moment::Filled) node.SetWorldPosition(target->node.WorldPosition() + kShakingOffset);
  // Measured from home and not from the glass, so the offset never adds up over batches. Emptied
  // moves nothing, and the shaker stays here until the next glass.
  if (moment == Moment::Completed) node.SetPosition(rest.position + kPutDownOffset);
}

}  // namespace pan
