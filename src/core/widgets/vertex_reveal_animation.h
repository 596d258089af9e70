#pragma once

#include "engine/scene/event.h"

namespace pan {

/// Fades the letters of the label on its node in, one after another.
class VertexRevealAnimation final : public Component {
 public:
  void StartAnimateVertexFadeInColors();
  /// Shows the whole text at once.
  void StopAnimateVertexFadeInColors();
  HANDLERS(StartAnimateVertexFadeInColors, StopAnimateVertexFadeInColors)

  /// Also when it is cut short.
  Event<> OnCompleteAnimationFadeIn;
  /// From 0, a step every quarter of a second, to 25, one every frame.
  float FadeSpeed = 1;
  /// About how many letters are fading at a time.
  int RolloverCharacterSpread = 10;
  /// Multiplies a letter at each step of its fade.
  Color ColorTintFadeIn;
  FIELDS(OnCompleteAnimationFadeIn, FadeSpeed, RolloverCharacterSpread, ColorTintFadeIn)

 private:
  Routine FadeIn();
};

}  // namespace pan
