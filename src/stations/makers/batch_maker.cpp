/*
 * Runs a station that cooks in batches and puts the result on plates, as its `MakerRules` direct.
 * `SetUp` starts the routine `Open`, and `Step` does nothing until that has set `isOpen`. A batch
 * then goes from standby through working to delivery, with a completed state between them only if
 * the rules give a hold time. Taps and `Describe` both ask `WhatATapDoes`, so what is shown agrees
 * with what a tap would do.
 */
#include "stations/makers/batch_maker.h"

#include "core/player/progress_view.h"
#include "core/widgets/double_tap.h"
#include "engine/scene/registry.h"
#include "stations/base/level_in_play.h"
#include "stations/looks/machine_clock_controller.h"
#include "stations/trash_bin_controller.h"

namespace pan {

REGISTER_COMPONENT(BatchMaker, CookingMachine);

BatchMaker::BatchMaker(const MakerRules& rules, const StationStyle& style)
    : CookingMachine(style, Sound(rules.trigger == Trigger::Itself ? "kitchen/pour" : "kitchen/sizzle")),
      rules(rules) {}

void BatchMaker::OnLoaded() {
  CookingMachine::OnLoaded();
  // `ServeFood` pulses the first plate without asking whether there is one, so an empty list has
  // to stop here.
  if (plates.empty()) throw Error("\"{}\" has no plates", node.name);
}

void BatchMaker::SetUp() {
  CookingMachine::SetUp();
  if (rules.tap == MakerTap::None) SetTappable(false);
  StartRoutine(Open());
}

Routine BatchMaker::Open() {
  if (rules.openingDelay > 0) co_await Wait(rules.openingDelay);
  isMachineUnlock = ReadUnlock();
  ShowOwnedPlates();
  if (rules.checksOwnUpgrade) ShowUpgrade(SettleStationUpgrade(id));
  // Work time is divided among the plates: 6 seconds at level 3 make 2 for each. The maximum keeps
  // level 0 from dividing by zero.
  if (rules.delivery == Delivery::OnePlateAtATime) workDuration = Hub().GetMachineWorkTime(id) / std::max(level, 1);

  if (!isMachineUnlock && rules.whileLocked != MakerRules::Locked::Present) {
    // The member is cleared as the clock is disposed of, so it does not go on pointing at it.
    std::exchange(activeClock, nullptr)->Dispose();
  }
  if (!isMachineUnlock && rules.whileLocked == MakerRules::Locked::Absent) {
    body->SetActive(false);
    contents->SetActive(false);
    // Leaves before `isOpen` is set, so `Step` stays idle for an absent station.
    co_return;
  }
  isOpen = true;

  // The first batch does not ask whether there is a plate for it, so even a locked dispenser runs once.
  co_await NextFrame();
  if (rules.trigger == Trigger::Itself) FillIngredent();
}

bool BatchMaker::ReadUnlock() const {
  if (rules.platesShown != PlatesShown::ByLevelAheadOfTime) return IsStationUnlocked(id);
  // Asks about the level after the highest: if that is 4, whatever is unlocked at 5 already
  // counts.
  return Hub().IsMachineUnlocked(id, Hub().GetHighestLevel(Hub().currentChapter) + 1);
}

void BatchMaker::ShowOwnedPlates() {
  if (rules.platesShown == PlatesShown::Untouched) return;
  const bool hasAny = isMachineUnlock || rules.platesShown == PlatesShown::ByLevelEvenIfLocked;
  const int owned = rules.platesShown == PlatesShown::ByCount ? Hub().GetMachineCount(id) : level;
  // Plates are shown from the front. With 2 owned out of 3, the first two are active and the last
  // is not.
  for (int i = 0; i < std::ssize(plates); ++i) plates[i]->node.SetActive(hasAny && i < owned);
}

bool BatchMaker::FillIngredent() {
  if (rules.delivery == Delivery::OnePlateAtATime && IsMachineStandby()) {
    // The plate is chosen before cooking begins, and `Deliver` fills that same one. Without an
    // empty plate nothing starts. A call while a batch is under way leaves the choice alone.
    target = FirstEmpty(plates);
    if (!target) return false;
  }
  return BeginCooking();
}

void BatchMaker::Step() {
  if (!isOpen) return;
  // One state may follow another within the frame, so that a station that refills itself begins its next batch as
  // the last one is delivered.
  if (state == MachineStates::Working && Cook()) Complete();
  // For delivery on a tap the hold is not counted down here, as the dish waits for `ServeFood` or
  // `TossFood`.
  if (state == MachineStates::Completed && rules.delivery != Delivery::OnTap && timeRemain.Run()) Deliver();
  if (state == MachineStates::Standby && rules.trigger == Trigger::Itself && FirstEmpty(plates)) FillIngredent();
}

void BatchMaker::Complete() {
  // Without a hold time the batch goes straight to the plates, in the same frame.
  if (!rules.hold) return Deliver();
  timeRemain.Start(*rules.hold);
  Enter(Moment::Completed);
  if (rules.chime != Chime::OnDelivery) Play(completeSfx);
}

void BatchMaker::Deliver() {
  if (rules.chime != Chime::OnCompletion) Play(completeSfx);
  // Set only when plates are filled one at a time; otherwise the batch goes to all plates.
  if (target) {
    target->StoreCookedFood(foodId);
  } else {
    StoreOnAll(plates, foodId);
  }
  Enter(Moment::Emptied);
}

bool BatchMaker::ServeFood() {
  if (rules.delivery != Delivery::OnTap || state != MachineStates::Completed) return false;
  // If no plate takes the dish, the station stays completed and a later tap can try again.
  if (!StoreOnFirst(plates, foodId)) {
    plates.at(0)->Pulse();
    return false;
  }
  Enter(Moment::Emptied);
  return true;
}

void BatchMaker::TossFood() {
  if (rules.delivery != Delivery::OnTap) return;
  Enter(Moment::Emptied);
  TrashBinController::InScene().TossTrash(foodId);
}

// Changes nothing, so `Describe` may ask at any time. A case that breaks off ends in the default
// answer.
BatchMaker::TapNow BatchMaker::WhatATapDoes() const {
  switch (rules.tap) {
    case MakerTap::None: break;
    case MakerTap::Start:
      if (!isMachineUnlock || !isPlaying) break;
      // A station that is already cooking still bounces, but starts nothing.
      return {.bounces = true, .action = IsMachineStandby() ? TapAction::Start : TapAction::None};
    case MakerTap::StartIfThereIsRoom:
      if (!isMachineUnlock || !FirstEmpty(plates)) break;
      return {.bounces = true, .action = IsMachineStandby() ? TapAction::Start : TapAction::None};
    case MakerTap::Take:
      if (!isPlaying) break;
      return {.bounces = true, .action = state == MachineStates::Completed ? TapAction::Pass : TapAction::None};
    case MakerTap::ServeOrToss:
    case MakerTap::ServeIfWanted: return {.action = FirstFilled(plates) ? TapAction::ServeAndRestart : TapAction::None};
  }
  return {};
}

void BatchMaker::OnSelect() {
  const TapNow tap = WhatATapDoes();
  if (tap.bounces) ScaleMachine();
  if (tap.action == TapAction::Start) FillIngredent();
  if (tap.action == TapAction::Pass) ServeFood();
  // Whoever asks is told of the serve either way; the tap itself leaves a drink that nobody wants on its plate.
  const bool isServed = tap.action == TapAction::ServeAndRestart;
  if (isServed && (rules.tap != MakerTap::ServeIfWanted || IsWanted(foodId))) ServeFromPlate();
}

void BatchMaker::ServeFromPlate() {
  const Ref<Plate> plate = FirstFilled(plates);
  if (!plate) return;
  const bool hasLeft = plate->HandOver();
  if (rules.plateBounce == PlateBounce::Always || (rules.plateBounce == PlateBounce::IfServed && hasLeft)) {
    plate->ScalePlate();
  }
  if (hasLeft) PlayServeSound();
  // Under `ServeOrToss`, a dish that stays on its plate leaves the batch under way alone.
  if (!hasLeft && rules.tap == MakerTap::ServeOrToss) return;
  // A batch under way is dropped.
  state = MachineStates::Standby;
  FillIngredent();
}

PieceView BatchMaker::Describe() const {
  PieceView view = DescribeCooking();
  view.isUnlocked = isMachineUnlock;
  view.trigger = rules.trigger;
  view.output = rules.delivery == Delivery::EveryEmptyPlate ? Output::EveryEmptyPlate : Output::EmptyPlate;
  view.feeds = Available(plates);
  if (!IsMachineStandby()) view.dishes = {foodId};
  if (rules.tap == MakerTap::ServeOrToss) view.tossWindow = DoubleTap::kUsualWindow;
  // `WhatATapDoes` looks at `isPlaying` for some kinds of tap only, so it is tested here for all
  // of them.
  DescribeTap(view, isPlaying ? WhatATapDoes().action : TapAction::None);
  return view;
}

}  // namespace pan
