#include "engine/window_loop.h"

#include <chrono>

#include "engine/application.h"
#include "engine/data/preferences.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace pan {
namespace {

/// 1 while the game covers the whole screen, so that it starts again as it was left.
const IntPref kFullScreen{"FULL_SCREEN", 0};

}  // namespace

void RunInWindow(Application& application, Window& window) {
  using Clock = std::chrono::steady_clock;

  window.SetFullScreen(kFullScreen.Get() != 0);
  application.Push(ResizeEvent{window.Size().width, window.Size().height});
  for (Clock::time_point last = Clock::now(); !application.WantsToQuit();) {
    for (const InputEvent& event : window.Poll()) application.Push(event);
    // The player's keys, or the desktop itself, may have switched it.
    if (const bool isFullScreen = window.IsFullScreen(); isFullScreen != (kFullScreen.Get() != 0)) {
      kFullScreen.Set(isFullScreen ? 1 : 0);
    }
    const Clock::time_point now = Clock::now();
    application.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (!window.IsMinimised()) Guarded([&] { window.Present(Renderer::Get().NextFrame()); });
  }
}

}  // namespace pan
