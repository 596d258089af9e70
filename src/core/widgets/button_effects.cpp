/*
 * Gives press feedback by scaling a node, either for as long as it is held or as a short dip on a
 * click. Both components take the resting scale once, in `Start`, and return to it.
 */
#include "core/widgets/button_effects.h"

#include "core/audio/audio_controller.h"
#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr float kHeldScale = 0.9;
constexpr float kDipScale = 0.85;
constexpr float kDipSeconds = 0.03;
constexpr float kRiseSeconds = 0.06;

}  // namespace

REGISTER_COMPONENT(ButtonClickAudio, PointerTarget);
REGISTER_COMPONENT(ButtonScaler, Component);

void ButtonClickAudio::OnPointerDown(const Pointer&) {
  // Scaled from the stored `scl`, so repeated presses do not shrink the node further.
  if (!isNotScale) node.SetScale(scl * kHeldScale);
}

void ButtonClickAudio::OnPointerUp(const Pointer&) {
  if (!isNotScale) node.SetScale(scl);
}

void ButtonClickAudio::OnPointerClick(const Pointer&) { AudioController::instance->PlaySfx(btnClickAudio); }

void ButtonScaler::OnClick() {
  // Runs after `OnClick` has returned, so it holds its own reference and a copy of the scale.
  const auto rise = [scaled = Ref(&node), to = originScale] {
    Tween::Scale(*scaled, to, kRiseSeconds).Eased(Ease::InQuint).On(Clock::Real).Keyed("dip");
  };
  Tween::Scale(node, node.scale * kDipScale, kDipSeconds).Eased(Ease::OutQuint).On(Clock::Real).Keyed("dip").Then(rise);
}

}  // namespace pan
