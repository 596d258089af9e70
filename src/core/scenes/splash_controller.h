#pragma once

#include "engine/data/preferences.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;

namespace prefs {

inline const IntPref kFirstOpen{"First_Open"};
/// When the game was first opened, in UTC.
inline const FloatPref kStartTimePlay{"Start_Time_Play"};

}  // namespace prefs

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
