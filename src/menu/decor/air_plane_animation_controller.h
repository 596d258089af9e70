#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pan {

class Animator;

/// The airplane over the far end of a zone map. It keeps to its round only while that end is in view.
class AirPlaneAnimationController final : public Component {
 public:
  /// With the normalised position of the scroll view that the airplane is in.
  void OnScrollValueChange(Vec2 value);
  void Pause();
  void Resume();
  void PlayAnimation(std::string_view anim, bool isLoop);

 private:
  void Awake() override;
  void Update() override;

  Ref<Animator> skeletonAnimation;
  float originTimeScale = 1;
  FIELDS(skeletonAnimation, originTimeScale)

  std::string currentAnim = "idle";
  bool isVisible = false;
  double timeStamp = 0;
};

}  // namespace pan
