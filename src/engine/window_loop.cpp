#include "engine/window_loop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/application.h"
#include "engine/data/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"

namespace pan {
namespace {

/// 1 while the game covers the whole screen, so that it starts again as it was left.
const IntPref kFullScreen{"FULL_SCREEN", 0};
/// After a frame that showed nothing new and with nothing from the player, the game sleeps until the next of the beats
/// that slow motion shares (see `Renderer`), or the player's next input, rather than stepping and building a frame to
/// compare at every frame.
constexpr float kRestingPace = 20;
/// Countdowns turn with the wall clock's second, and those that wait for it wake a moment after it. A window at rest
/// steps just after that moment too, and draws that step, so that a new second is on the screen within a frame of its
/// turn rather than at the next beat.
constexpr double kPastTheWallSecond = 0.004;

double WallSeconds() { return WallClock::UtcNow().UnixSeconds() - kPastTheWallSecond; }

double UntilWallSecond() {
  const double now = WallSeconds();
  return std::floor(now) + 1 - now;
}

}  // namespace

void RunInWindow(Application& application, Window& window) {
  using Clock = std::chrono::steady_clock;

  window.SetFullScreen(kFullScreen.Get() != 0);
  application.Push(ResizeEvent{window.Size().width, window.Size().height});
  Time::SetPaced(true);
  bool changing = true;
  double wallSecond = std::floor(WallSeconds());
  for (Clock::time_point last = Clock::now(); !application.WantsToQuit();) {
    const std::vector<InputEvent> events = window.Poll();
    for (const InputEvent& event : events) application.Push(event);
    // The player's keys, or the desktop itself, may have switched it.
    if (const bool isFullScreen = window.IsFullScreen(); isFullScreen != (kFullScreen.Get() != 0)) {
      kFullScreen.Set(isFullScreen ? 1 : 0);
    }
    const Clock::time_point now = Clock::now();
    const double second = std::floor(WallSeconds());
    const bool turned = second != std::exchange(wallSecond, second);
    application.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (window.IsMinimised()) continue;
    const bool resting = !changing && events.empty() && !window.IsLost();
    if (!resting || turned || Time::OnBeat(kRestingPace, pan::Clock::Real)) {
      Guarded([&] {
        // A frame that changed only by slow motion posed on the beat is the last until the next beat.
        changing = window.Present(Renderer::Get().NextFrame(), resting) && !Renderer::Get().IsSettled();
      });
    } else {
      window.AwaitInput(std::min(Time::UntilBeat(kRestingPace, pan::Clock::Real), UntilWallSecond()));
    }
  }
}

}  // namespace pan
