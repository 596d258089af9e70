/*
 * Animates the loading bar and the curtain on the real clock, so both keep moving whatever game
 * time does.
 */
#include "core/scenes/loading_scene_controller.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"
#include "engine/ui/slider.h"

namespace pan {
namespace {

constexpr float kBarSeconds = 0.45;
constexpr float kFadeSeconds = 0.3;

}  // namespace

REGISTER_COMPONENT(LoadingSceneController, Component);

void LoadingSceneController::UpdateLoadingBar(float fillPercent) {
  // Each call starts from the value now shown, so a new target carries on from there.
  const auto show = [bar = slider](float value) { bar->SetValue(value); };
  Tween::Value(*slider, slider->Value(), fillPercent, kBarSeconds, show)
      .Eased(Ease::OutQuad)
      .On(Clock::Real)
      .Keyed("fill");
}

void LoadingSceneController::FadeAway() {
  // Must come first: the caller unloads this scene right after, and the curtain has to outlive it.
  curtain->KeepAcrossScenes();
  Tween::Fade(*curtain, 0, kFadeSeconds).Eased(Ease::InQuad).On(Clock::Real);
  curtain->DestroyAfter(kFadeSeconds, Clock::Real);
}

}  // namespace pan
