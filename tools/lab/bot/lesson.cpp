#include "lab/bot/lesson.h"

#include <optional>

#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/bot/trial.h"
#include "menu/levels/lessons.h"
#include "play/level/game_controller.h"
#include "tutorial/steps/step_tutorial.h"

namespace pan::lab {

namespace {

constexpr int kLessonPuddings = 3;

/// Taps the hand of each panel until panel `stop` is up, or to the end.
int Follow(Driver& driver, std::optional<int> stop) {
  // A lesson that the scene holds starts with the kitchen, a frame after the level loop's own start.
  driver.Step(2);
  Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  int tapped = 0;
  while (lesson) {
    driver.Until([&] { return !lesson || lesson->OpenStep() >= 0 || lesson->BurnedStep() >= 0; });
    if (!lesson) break;
    if (lesson->BurnedStep() >= 0) {
      // Two quick taps throw the burned dish away, and the lesson cooks another.
      const Vec2 toss = lesson->OpenButton()->WorldPosition();
      driver.TapAt(toss);
      driver.TapAt(toss);
      driver.Step();
      if (lesson->BurnedStep() >= 0) throw Error("the burned dish in \"{}\" stays", driver.SceneName());
      continue;
    }
    const int step = lesson->OpenStep();
    if (step == stop) return tapped;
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
  if (stop) throw Error("the lesson in \"{}\" has no step {}", driver.SceneName(), *stop);
  return tapped;
}

}  // namespace

void EnterLesson(Driver& driver, LevelId level) {
  const Lesson* lesson = FindIn(kLessons, &Lesson::level, level);
  if (!lesson) throw Error("level {} has no lesson", level.ToString());
  LoadPlayer();
  const LevelPtr reached = ProgressView::OfChapter(level.chapter).GetLevel(level.chapter, level.level);
  EnterTrial(driver, {.level = reached, .tier = PlayerTier::Normal});
  DataController& data = *DataController::instance;
  data.HasRestaurantTutorial(lesson->Id());
  // The level list gives the pudding lesson its puddings; the ice cream to hand out is one claimed from the truck.
  if (level == kPuddingLesson) {
    data.AddItem(ItemId::kPudding, kLessonPuddings);
    data.ClaimFree(ItemId::kPudding);
  }
  if (level == kIceCreamLesson) data.AddItem(ItemId::kIceCream, 1);
  Scenes::Get().Load(lesson->scene);
  driver.Until(lesson->scene);
}

int FollowLesson(Driver& driver) { return Follow(driver, std::nullopt); }

void OpenLessonStep(Driver& driver, int step) { Follow(driver, step); }

int LessonSteps(Driver& driver) {
  driver.Step(2);
  const Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  return lesson ? lesson->StepCount() : 0;
}

Value DescribeLesson() {
  const Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  if (!lesson) return {};
  const Ref<Node> button = lesson->OpenButton();
  Value described = Value::Map({{"name", lesson->node.name},
                                {"step", lesson->OpenStep()},
                                {"steps", lesson->StepCount()},
                                {"hand", button ? Value(button->Path()) : Value()}});
  if (lesson->BurnedStep() >= 0) described.Set("burned", lesson->BurnedStep());
  return described;
}

}  // namespace pan::lab
