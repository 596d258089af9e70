#include "core/scenes/splash_controller.h"

#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace pan {
namespace {

/// The outside services are started in this time.
constexpr double kLaunchSeconds = 0.1;
/// The end of the logo's clip only holds its pose, in case the next scene is slow to come.
constexpr double kSpareSeconds = 0.95;

const IntPref kFirstOpen{"First_Open"};

}  // namespace

REGISTER_COMPONENT(SplashController, Component);

void SplashController::Awake() {
  if (kFirstOpen.Get() != 0) return;
  prefs::kStartTimePlay.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  kFirstOpen.Set(1);
}

Routine SplashController::ShowLogo() {
  co_await WaitReal(kLaunchSeconds);
  co_await Wait(animator->Length(animator->Current()) - kSpareSeconds);
  LoadSplashScene();
}

void SplashController::LoadSplashScene() {
  StopAllRoutines();
  Scenes::Get().Load("Login");
}

}  // namespace pan
