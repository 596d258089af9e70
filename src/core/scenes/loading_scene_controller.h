#pragma once

#include "engine/scene/component.h"

namespace pan {

class Slider;

/// The screen that hides a change of scene.
class LoadingSceneController final : public Component {
 public:
  void UpdateLoadingBar(float fillPercent);
  /// Leaves the curtain behind for a moment to melt into the new scene, which already takes taps.
  void FadeAway();

 private:
  Ref<Slider> slider;
  Ref<Node> curtain;
  FIELDS(slider, curtain)
};

}  // namespace pan
