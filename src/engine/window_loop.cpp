#include "engine/window_loop.h"

#include <chrono>

#include "engine/application.h"
#include "engine/data/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/time/time.h"

namespace pan {
namespace {

/// 1 while the game covers the whole screen, so that it starts again as it was left.
const IntPref kFullScreen{"FULL_SCREEN", 0};
/// After a frame that showed nothing new and with nothing from the player, the game sleeps until the next of the beats
/// that slow motion shares (see `Renderer`), or the player's next input, rather than stepping and building a frame to
/// compare at every frame.
constexpr float kRestingPace = 20;

}  // namespace

void RunInWindow(Application& application, Window& window) {
  using Clock = std::chrono::steady_clock;

  window.SetFullScreen(kFullScreen.Get() != 0);
  application.Push(ResizeEvent{window.Size().width, window.Size().height});
  Time::SetPaced(true);
  bool changing = true;
  for (Clock::time_point last = Clock::now(); !application.WantsToQuit();) {
    const std::vector<InputEvent> events = window.Poll();
    for (const InputEvent& event : events) application.Push(event);
    // The player's keys, or the desktop itself, may have switched it.
    if (const bool isFullScreen = window.IsFullScreen(); isFullScreen != (kFullScreen.Get() != 0)) {
      kFullScreen.Set(isFullScreen ? 1 : 0);
    }
    const Clock::time_point now = Clock::now();
    application.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (window.IsMinimised()) continue;
    const bool resting = !changing && events.empty() && !window.IsLost();
    if (!resting || Time::OnBeat(kRestingPace, pan::Clock::Real)) {
      Guarded([&] {
        // A frame that changed only by slow motion posed on the beat is the last until the next beat.
        changing = window.Present(Renderer::Get().NextFrame(), resting) && !Renderer::Get().IsSettled();
      });
    } else {
      window.AwaitInput(Time::UntilBeat(kRestingPace, pan::Clock::Real));
    }
  }
}

}  // namespace pan
