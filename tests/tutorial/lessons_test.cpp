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
                                         LessonCase{{13, 1}, 8, {52500, 26200}}));

TEST(DishLessonTest, WithInstantCookTheStationsPanelFollowsTheHolderAtOnceAndTheDishIsStillServed) {
  lab::Driver driver;
  driver.Start();
  LevelDataController::instance->AddItem(ItemId::kInstantCook);
  lab::EnterLesson(driver, {3, 1});
  lab::OpenLessonStep(driver, 1);
  const Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  driver.TapAt(lesson->OpenButton()->WorldPosition());
  driver.Wait(0.3);
  EXPECT_EQ(lesson->OpenStep(), 2);
  lab::FollowLesson(driver);
  EXPECT_EQ(GameController::instance->servedFoods, std::vector<int>{26300});
}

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
