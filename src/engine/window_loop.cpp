#include "engine/window_loop.h"

#include <chrono>

#include "engine/application.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace pan {

void RunInWindow(Application& application, Window& window) {
  using Clock = std::chrono::steady_clock;

  application.Push(ResizeEvent{window.Size().width, window.Size().height});
  for (Clock::time_point last = Clock::now(); !application.WantsToQuit();) {
    for (const InputEvent& event : window.Poll()) application.Push(event);
    const Clock::time_point now = Clock::now();
    application.Step(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (!window.IsMinimised()) Guarded([&] { window.Present(Renderer::Get().NextFrame()); });
  }
}

}  // namespace pan
