/*
 * Takes a cooking station through its moments, from emptied to filled, completed, burned or
 * revived, and keeps state, tap area, clock and animations in step with them. Enter is the common
 * path: it sets the state first, then the clock and tap area, and last plays the clips that the
 * station's style names for that moment. BeginCooking starts the timer and enters Filled, and Cook
 * then runs the timer and fills the clock. OnLoaded checks parts and clips before SetUp uses them.
 */
#include "stations/base/cooking_machine.h"

#include "core/content/item_ids.h"
#include "core/player/progress_view.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "stations/base/level_in_play.h"
#include "stations/looks/level_image.h"
#include "stations/looks/machine_animation_controller.h"
#include "stations/looks/machine_clock_controller.h"

namespace pan {
namespace {

constexpr std::array kMoments{Moment::Emptied, Moment::Filled, Moment::Completed, Moment::Burned, Moment::Revived};

// Revived ends in the same state as Completed: food brought back from burning counts as ready
// again.
MachineStates StateAfter(Moment moment) {
  switch (moment) {
    case Moment::Emptied: return MachineStates::Standby;
    case Moment::Filled: return MachineStates::Working;
    case Moment::Burned: return MachineStates::Burned;
    case Moment::Completed:
    case Moment::Revived: break;
  }
  return MachineStates::Completed;
}

void RequireClips(const MachineAnimationController& animation, const Moves& moves) {
  for (const Moment moment : kMoments) {
    const std::string_view clip = moves.At(moment).clip;
    // An empty name means that nothing plays at that moment, so only named clips have to exist. A
    // missing one stops the load with the node's path, where it is easier to trace than during
    // play.
    if (clip.empty() || animation.HasAnimation(clip)) continue;
    throw Error("\"{}\" has no clip \"{}\": does its station extend the right template?", animation.node.Path(), clip);
  }
}

void Perform(MachineAnimationController& animation, Move move, float speed = 1) {
  if (!move.clip.empty()) animation.PlayAnimation(move.clip, move.loop, speed);
}

/// Stops what moves by itself within a part: a simmer holds still, and the last of the steam drifts away.
void Still(Node& part) {
  for (const auto& animator : part.GetAllInChildren<Animator>()) animator->speed = 0;
  for (const auto& particles : part.GetAllInChildren<ParticleSystem>()) particles->Stop();
}

}  // namespace

REGISTER_COMPONENT(CookingMachine, Machine);

CookingMachine::CookingMachine(const StationStyle& style, Sound cookingSound)
    : Machine(style.upgrade), processSfx(cookingSound), style(style) {}

void CookingMachine::OnLoaded() {
  Machine::OnLoaded();
  RequirePart(body, "Body");
  RequirePart(contents, "Contents");
  RequirePart(clockPos, "ClockPos");
  RequireClips(body->Require<MachineAnimationController>(), style.body);
  for (const auto& animation : contents->GetAllInChildren<MachineAnimationController>(Search::All)) {
    RequireClips(*animation, style.contents);
  }
}

void CookingMachine::SetUp() {
  machineBodyAnimation = body->Require<MachineAnimationController>();
  animationControllers = contents->GetAllInChildren<MachineAnimationController>(Search::All);
  activeClock = MachineClockController::Spawn(clockPrefab, clockPos->WorldPosition());
  // Read before the first Show, as workDuration also sets the speed of the cooking clip.
  workDuration = Hub().GetMachineWorkTime(id);
  level = Hub().GetMachineLevel(id);

  SetupSkin();
  // A foodId of 0 means no ingredient, and the contents then keep the skin they have.
  if (foodId != 0) {
    for (const auto& animation : animationControllers) animation->SetMachineSkin(Hub().GetIngredientLevel(foodId));
  }
  // Show only plays clips; unlike Enter it leaves state, clock and tap area alone.
  Show(Moment::Emptied);
}

void CookingMachine::OnDisable() {
  Machine::OnDisable();
  HideClock();
}

void CookingMachine::OnDestroy() {
  // The clock was spawned by SetUp from its own prefab, so it is disposed of here together with
  // the machine.
  if (activeClock) activeClock->Dispose();
}

void CookingMachine::Update() {
  // Only a machine with its own channel follows the time scale, so its cooking sound pauses with
  // the game; the shared channel is not touched here.
  if (style.channel == Channel::Own) Time::Scale() == 0 ? audioSource.Pause() : audioSource.Resume();
  if (isPlaying) Step();
}

void CookingMachine::Handle(const Message& message) {
  Machine::Handle(message);
  if (activeClock) Still(activeClock->node);
  if (style.atLevelEnd == Curtain::Freeze) FreezeAnimations();
  // The qualified name runs this class's Show even where a derived class has its own.
  if (style.atLevelEnd == Curtain::Rest) CookingMachine::Show(Moment::Emptied);
}

bool CookingMachine::BeginCooking() {
  if (!IsMachineStandby()) return false;
  const bool isInstant = IsBoosterActive(ItemId::kInstantCook);
  // Set before the timer starts and before Enter, because both the countdown and the clip's speed
  // come from workDuration.
  if (isInstant) workDuration = kInstantCookSeconds;
  timeRemain.Start(workDuration);
  Enter(Moment::Filled);
  Play(processSfx);
  if (isInstant) ShowBoosterEffect(instantCookEffect, style.instantCookOffset);
  return true;
}

// Returns true once the timer has run out, and until then keeps the clock up to date. It does not
// enter Completed; that is left to the caller.
bool CookingMachine::Cook() {
  if (timeRemain.Run()) return true;
  ShowClock(timeRemain.Share(), /*isCooking=*/true);
  return false;
}

void CookingMachine::Enter(Moment moment) {
  // Must come first, since SwitchTapArea decides by the new state.
  state = StateAfter(moment);
  if (moment != Moment::Filled) HideClock();
  SwitchTapArea(moment);
  Show(moment);
}

void CookingMachine::SwitchTapArea(Moment moment) {
  if (style.tapArea == TapPolicy::Always) return;
  // With UntilEmptied, filling leaves the tap area as it was. Otherwise the machine can be tapped
  // only while it holds completed or burned food, so Emptied turns taps off.
  if (moment == Moment::Filled && style.tapArea == TapPolicy::UntilEmptied) return;
  SetTappable(state == MachineStates::Completed || state == MachineStates::Burned);
}

void CookingMachine::Show(Moment moment) {
  const bool isStretched = moment == Moment::Filled && style.cookingClipSeconds && workDuration > 0;
  // Fits the clip to the cooking time: a 2 second clip over 4 seconds of work plays at 0.5. The
  // test for a positive workDuration guards the division, and the body's clip keeps its normal
  // speed.
  const float speed = isStretched ? *style.cookingClipSeconds / workDuration : 1;
  for (const auto& animation : animationControllers) Perform(*animation, style.contents.At(moment), speed);
  if (machineBodyAnimation) Perform(*machineBodyAnimation, style.body.At(moment));
}

void CookingMachine::FreezeAnimations() {
  for (const auto& animation : animationControllers) animation->Pause();
  if (machineBodyAnimation) machineBodyAnimation->Pause();
  Still(*contents);
  Still(*body);
}

void CookingMachine::ShowClock(float fill, bool isCooking) {
  // The clock may be missing, for instance when a call comes before SetUp, so it is tested here
  // and in HideClock.
  if (activeClock) activeClock->SetFillAmount(fill, isCooking);
}

void CookingMachine::HideClock() {
  if (activeClock) activeClock->HideClock();
}

void CookingMachine::Play(Sound clip, Channel channel) { channel == Channel::Shared ? PlaySfx(clip) : PlayAudio(clip); }

PieceView CookingMachine::DescribeCooking() const {
  PieceView view{.isUnlocked = isUnlock, .foodId = foodId, .workTime = workDuration, .state = state};
  view.hasRoom = isUnlock && IsMachineStandby();
  // Set only while cooking; in other states the view keeps its default for readyIn.
  if (state == MachineStates::Working) view.readyIn = timeRemain.SecondsLeft();
  return view;
}

}  // namespace pan
