/*
 * Reveals a label by raising its letters' alpha in a wave that moves on one letter a step. FadeIn
 * ends through StopAnimateVertexFadeInColors, so finishing and cutting short leave the same state
 * and emit the same event.
 */
#include "core/widgets/vertex_reveal_animation.h"

#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr int kOpaque = 255;
constexpr double kSlowestStep = 0.25;
constexpr double kSavedBySpeed = 0.01;

}  // namespace

REGISTER_COMPONENT(VertexRevealAnimation, Component);

void VertexRevealAnimation::StartAnimateVertexFadeInColors() {
  StopAllRoutines();
  StartRoutine(FadeIn());
}

void VertexRevealAnimation::StopAnimateVertexFadeInColors() {
  // Before the clearing, as a later step of FadeIn would index the emptied colours.
  StopAllRoutines();
  node.Require<Label>().letterColors.clear();
  OnCompleteAnimationFadeIn.Emit();
}

Routine VertexRevealAnimation::FadeIn() {
  const Ref<Label> label = node.Require<Label>();
  const int count = label->LetterCount();
  // A spread of 10 gives 255 / 10 = 25, so a letter is opaque at its 11th step; a step of 0 would
  // never end.
  const int fadeStep = RolloverCharacterSpread > 0 ? std::max(kOpaque / RolloverCharacterSpread, 1) : 1;
  label->letterColors.assign(count, Color().WithAlpha(0));

  // Blanks take their turn like any letter, so the text ends whatever its last character is.
  for (int current = 0, start = 0; start < count; ++current) {
    if (current > 0) co_await Wait(kSlowestStep - FadeSpeed * kSavedBySpeed);
    for (int i = start; i <= current && i < count; ++i) {
      const int alpha = std::min((current - i + 1) * fadeStep, kOpaque);
      Color& letter = label->letterColors.at(i);
      letter = letter.WithAlpha(static_cast<float>(alpha) / kOpaque) * ColorTintFadeIn;
      if (alpha == kOpaque) start = i + 1;
    }
  }
  StopAnimateVertexFadeInColors();
}

}  // namespace pan
