#pragma once

#include "engine/input/input.h"
#include "engine/scene/screen.h"
#include "support/stage.h"

namespace pan {

/// The stage with fingers, which act on points of the world.
class UiStageTest : public StageTest {
 protected:
  using Phase = PointerEvent::Phase;

  static void Touch(Phase phase, Vec2 world, int finger = 0) {
    Input::Get().Push(PointerEvent{phase, Screen::ToPixels().Apply(world), finger});
  }
  void Tap(Vec2 world) {
    Touch(Phase::Down, world);
    Touch(Phase::Up, world);
    Step();
  }
  /// Leaves the finger down.
  void Pull(Vec2 from, Vec2 to, int frames = 10) {
    Touch(Phase::Down, from);
    for (int i = 1; i <= frames; ++i) {
      Touch(Phase::Move, Lerp(from, to, static_cast<float>(i) / frames));
      Step();
    }
  }
  void Lift() {
    Touch(Phase::Up, Input::PointerPosition());
    Step();
  }

  /// Writes `name` in `heard` each time the event is raised.
  void Listen(Signal<>& event, std::string name) {
    event.Connect([this, name] { heard += name; });
  }
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
};

}  // namespace pan
