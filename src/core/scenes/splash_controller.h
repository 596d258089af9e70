#pragma once

#include "engine/scene/component.h"

namespace pan {

class Animator;

/// The first scene: it shows the logo, and moves on to the title screen.
class SplashController final : public Component {
 public:
  void LoadSplashScene();
  HANDLERS(LoadSplashScene)

 private:
  void Awake() override;
  void Start() override { StartRoutine(ShowLogo()); }
  Routine ShowLogo();

  Ref<Animator> animator;
  FIELDS(animator)
};

}  // namespace pan
