/*
 * Turns pointer events into a button's events, sound and press animation. A press starts one
 * routine that sinks the node while a finger is down and then lets it swing back, on the real
 * clock, so it moves even while game time is held.
 */
#include "engine/ui/button.h"

#include "engine/audio/mixer.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr float kSinkRate = 40;
constexpr double kSpringSeconds = 0.4;
constexpr float kSpringDamping = 11;
constexpr float kSpringRadiansPerSecond = 26;

}  // namespace

REGISTER_COMPONENT(Button, PointerTarget);

void Button::SetInteractable(bool on) {
  interactable = on;
  // With `disabledGrey` at 0 the node's grey is left alone.
  if (disabledGrey > 0) node.grey = on ? 0 : disabledGrey;
}

Rect Button::Area() const {
  const Rect rect = node.ContentRect();
  return {rect.min - Vec2::All(reach), rect.max + Vec2::All(reach)};
}

void Button::Awake() {
  if (!interactable) SetInteractable(false);
}

void Button::OnDisable() {
  spring.Stop();
  node.SetPressScale(1);
}

void Button::OnPointerDown(const Pointer&) {
  // Counted before the routine starts, since that runs at once up to its first wait and tests
  // `IsPressed`.
  ++fingers;
  spring.Stop();
  if (pressedScale != 1 && IsActiveAndEnabled()) spring = StartRoutine(Spring());
  onDown.Emit();
}

void Button::OnPointerUp(const Pointer&) {
  --fingers;
  onUp.Emit();
}

void Button::OnPointerClick(const Pointer&) {
  Mixer::Get().PlayEffect(sound);
  onClick.Emit();
}

Routine Button::Spring() {
  while (IsPressed()) {
    // The exponential makes the sinking independent of frame rate: at 60 frames a second about
    // half the remaining distance is left after each.
    node.SetPressScale(Lerp(pressedScale, node.pressScale, std::exp(-kSinkRate * Time::Delta(Clock::Real))));
    co_await NextFrame();
  }
  const float depth = node.pressScale - 1;
  for (float age = 0; age < kSpringSeconds; age += Time::Delta(Clock::Real)) {
    // At age 0 the factor is 1, so the swing begins at the depth reached, without a jump.
    node.SetPressScale(1 + depth * std::exp(-kSpringDamping * age) * std::cos(kSpringRadiansPerSecond * age));
    co_await NextFrame();
  }
  node.SetPressScale(1);
}

}  // namespace pan
