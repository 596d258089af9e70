#include "lab/bot/lesson.h"

#include "engine/scene/scenes.h"
#include "play/level/game_controller.h"
#include "tutorial/steps/step_tutorial.h"

namespace pan::lab {

int FollowLesson(Driver& driver) {
  // A lesson that the scene holds starts with the kitchen, a frame after the level loop's own start.
  driver.Step(2);
  Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  int tapped = 0;
  while (lesson) {
    driver.Until([&] { return !lesson || lesson->OpenStep() >= 0; });
    if (!lesson) break;
    const int step = lesson->OpenStep();
    const Ref<Node> button = lesson->OpenButton();
    if (!button) throw Error("step {} of the lesson in \"{}\" points at nothing", step, driver.SceneName());
    driver.TapAt(button->WorldPosition());
    driver.Step();
    if (lesson && lesson->OpenStep() == step) {
      throw Error("the hand of step {} in \"{}\" points at what does not advance it", step, driver.SceneName());
    }
    ++tapped;
  }
  if (GameController::instance && GameController::instance->IsHeldByTutorial()) {
    throw Error("the lesson in \"{}\" ended without starting the level", driver.SceneName());
  }
  return tapped;
}

}  // namespace pan::lab
