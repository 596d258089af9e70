// The lessons after the first: each is followed as a new player follows its hand.
#include "menu/levels/lessons.h"

#include <gtest/gtest.h>

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/bot/bot.h"
#include "lab/bot/lesson.h"
#include "play/level/game_controller.h"
#include "play/rewards/combo_bar_controller.h"
#include "support/game.h"
#include "tutorial/steps/step_tutorial.h"

namespace pan {
namespace {

struct LessonCase {
  LevelId level;
  int panels;
  /// What the lesson's own taps serve, in order.
  std::vector<int> served;
};

void PrintTo(const LessonCase& lesson, std::ostream* out) { *out << lesson.level.ToString(); }

class LessonTest : public GameTest, public testing::WithParamInterface<LessonCase> {
 protected:
  void SetUp() override {
    driver.Start();
    lab::EnterLesson(driver, GetParam().level);
  }
};

TEST_P(LessonTest, FollowingTheHandServesTheScriptedOrdersThenTheLevelPlaysOnAndIsWon) {
  const LessonCase& lesson = GetParam();
  EXPECT_EQ(lab::FollowLesson(driver), lesson.panels);
  EXPECT_FALSE(FindComponent<StepTutorial>());
  EXPECT_EQ(GameController::instance->servedFoods, lesson.served);
  driver.Until([] { return GameController::instance->isPlaying; });
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_TRUE(lab::Autoplay(driver).won);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonTest,
                         testing::Values(LessonCase{kComboLesson, 5, {11200, 11100, 22500}},
                                         // A station that a holder feeds.
                                         LessonCase{{1, 2}, 5, {22500}}, LessonCase{{3, 1}, 5, {26300}},
                                         LessonCase{{5, 1}, 5, {54300}}, LessonCase{{15, 1}, 4, {32300}},
                                         LessonCase{{15, 5}, 4, {16300}}, LessonCase{{11, 1}, 4, {24100}},
                                         LessonCase{{13, 1}, 8, {52500, 26200}},
                                         // A station that plates its dish by itself.
                                         LessonCase{{6, 1}, 3, {28100}}, LessonCase{{9, 1}, 3, {22200}},
                                         LessonCase{{7, 1}, 3, {29100}},
                                         // A dish built on a bun.
                                         LessonCase{{4, 1}, 5, {28300}}, LessonCase{{8, 1}, 8, {60300, 30300}},
                                         // Two dishes of one order, the first cooking while the second is made.
                                         LessonCase{{10, 1}, 7, {23200, 46500}}));

struct InstantCookCase {
  LevelId level;
  /// The step that starts the cooking: the next panel waits for it.
  int starts;
  std::vector<int> served;
  /// The grills of the bun lessons keep their wait.
  bool keepsWait = false;
};

void PrintTo(const InstantCookCase& lesson, std::ostream* out) { *out << lesson.level.ToString(); }

class InstantCookLessonTest : public GameTest, public testing::WithParamInterface<InstantCookCase> {};

TEST_P(InstantCookLessonTest, ThePanelAfterTheCookingFollowsAtOnceAndTheDishIsStillServed) {
  const InstantCookCase& lesson = GetParam();
  driver.Start();
  LevelDataController::instance->AddItem(ItemId::kInstantCook);
  lab::EnterLesson(driver, lesson.level);
  lab::OpenLessonStep(driver, lesson.starts);
  const Ref<StepTutorial> tutorial = FindComponent<StepTutorial>();
  driver.TapAt(tutorial->OpenButton()->WorldPosition());
  driver.Wait(0.5);
  EXPECT_EQ(tutorial->OpenStep(), lesson.keepsWait ? -1 : lesson.starts + 1);
  lab::FollowLesson(driver);
  EXPECT_EQ(GameController::instance->servedFoods, lesson.served);
}

INSTANTIATE_TEST_SUITE_P(Lessons, InstantCookLessonTest,
                         testing::Values(InstantCookCase{{3, 1}, 1, {26300}}, InstantCookCase{{9, 1}, 1, {22200}},
                                         InstantCookCase{{4, 1}, 2, {28300}, true},
                                         InstantCookCase{{8, 1}, 6, {60300, 30300}},
                                         InstantCookCase{{10, 1}, 2, {23200, 46500}},
                                         InstantCookCase{{10, 1}, 4, {23200, 46500}}));

TEST(ComboLessonTest, APlayerWhoLingersOnEveryPanelStillMakesTheCombo) {
  lab::Driver driver;
  driver.Start();
  lab::EnterLesson(driver, kComboLesson);
  driver.Step(2);
  const Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  ASSERT_TRUE(lesson);
  // The drink's panel waits for the three customers to sit down, with the game running all the while.
  driver.Until([&] { return lesson->OpenStep() == 0; });
  driver.TapAt(lesson->OpenButton()->WorldPosition());
  driver.Wait(5);
  EXPECT_EQ(lesson->OpenStep(), -1);
  EXPECT_EQ(Time::Scale(), 1);
  for (int step = 1; step <= 3; ++step) {
    driver.Until([&] { return lesson->OpenStep() == step; });
    driver.Wait(10);
    driver.TapAt(lesson->OpenButton()->WorldPosition());
  }
  EXPECT_EQ(FindComponent<ComboBarController>()->Combo(), 3);
}

}  // namespace
}  // namespace pan
