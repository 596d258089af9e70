/*
 * Drives two endless decorations: a fade that runs as a tween between enable and disable, and a
 * rotation advanced each frame.
 */
#include "core/widgets/ornaments.h"

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr float kFaintest = 0.2;
constexpr float kFadeSeconds = 0.8;
constexpr float kDegreesPerSecond = 100;

}  // namespace

REGISTER_COMPONENT(LoopingShow, Component);
REGISTER_COMPONENT(Rotate, Component);

void LoopingShow::OnEnable() {
  if (!image) image = node.Get<Image>();
  if (!image) return;
  // Read before the tween starts to change it, so that `OnDisable` can put it back.
  restingAlpha = image->color.a;
  const auto fade = [faded = image](float alpha) { faded->color.a = alpha; };
  Tween::Value(*image, restingAlpha, kFaintest, kFadeSeconds, fade).PingPong();
}

void LoopingShow::OnDisable() {
  if (!image) return;
  Tween::Kill(*image);
  // Or each showing would start fainter than the last.
  image->color.a = restingAlpha;
}

// `fmod` keeps the angle within one turn however long this runs: -350 less 20 becomes -10.
void Rotate::Update() { node.SetRotation(std::fmod(node.rotation - kDegreesPerSecond * Time::Delta(), 360.f)); }

}  // namespace pan
