#include <gtest/gtest.h>

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "lab/bot/bot.h"
#include "lab/bot/lesson.h"
#include "play/level/game_controller.h"
#include "support/game.h"
#include "tutorial/steps/step_tutorial.h"

namespace pan {
namespace {

struct LessonCase {
  LevelId level;
  const char* tutorial;
  int panels;
  /// What the lesson's own taps serve.
  std::vector<int> served;
};

class StationLessonTest : public GameTest, public testing::WithParamInterface<LessonCase> {
 protected:
  void SetUp() override {
    driver.Start();
    lab::EnterLesson(driver, GetParam().level);
  }
};

TEST_P(StationLessonTest, FollowingTheHandsServesTheOrderAndThenTheLevelPlaysOnToAWin) {
  const LessonCase& lesson = GetParam();
  const Ref<StepTutorial> tutorial = FindComponent<StepTutorial>();
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->node.name, "Lesson");
  EXPECT_EQ(tutorial->StepCount(), lesson.panels);
  EXPECT_EQ(lab::FollowLesson(driver), lesson.panels);
  EXPECT_EQ(GameController::instance->servedFoods, lesson.served);
  driver.Until([] { return GameController::instance->isPlaying; });
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_TRUE(lab::Autoplay(driver).won);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, StationLessonTest,
                         testing::Values(LessonCase{{2, 1}, "CheeseCakeTutController", 3, {12200}},
                                         LessonCase{{16, 1}, "PizzaMachineTutorialController", 4, {34100}},
                                         LessonCase{{14, 1}, "KingCrabTutController", 5, {38300}},
                                         LessonCase{{12, 1}, "ApplePieTutController", 5, {50500}},
                                         LessonCase{{17, 1}, "HauChickenTutController", 6, {18900, 18800}}),
                         [](const auto& info) { return std::string(info.param.tutorial); });

class LessonWaitTest : public GameTest {
 protected:
  /// Follows the hands up to the panel before the cooking, taps it, and returns the game seconds until the next panel.
  double CookingWait(LevelId level, int cookingStep, bool instantCook, size_t dishes) {
    lab::EnterLesson(driver, level);
    LevelDataController& levels = *LevelDataController::instance;
    if (instantCook) levels.AddItem(ItemId::kInstantCook);
    lab::OpenLessonStep(driver, cookingStep - 1);
    const Ref<StepTutorial> tutorial = FindComponent<StepTutorial>();
    driver.TapAt(tutorial->OpenButton()->WorldPosition());
    const double tapped = Time::Now();
    driver.Until([&] { return tutorial->OpenStep() == cookingStep; });
    const double waited = Time::Now() - tapped;
    // What the panel shows is ready to be taken.
    lab::FollowLesson(driver);
    EXPECT_EQ(GameController::instance->servedFoods.size(), dishes) << level.ToString();
    levels.RemoveItem(ItemId::kInstantCook);
    return waited;
  }
};

TEST_F(LessonWaitTest, ACookingStepWaitsForTheCookingWithTheTierOrBrieflyUnderInstantCook) {
  driver.Start();
  struct Case {
    LevelId level;
    int cookingStep;
    int station;
    /// Added to the cooking, and the whole wait with the booster.
    double margin;
    double instant;
    size_t dishes = 1;
  };
  const Case cases[] = {
      {{2, 1}, 2, 1210, 0.4, 0.5},  {{16, 1}, 3, 1700, 0.2, 0.3},    {{14, 1}, 2, 1900, 0.1, 0.2},
      {{12, 1}, 2, 2500, 0.1, 0.2}, {{17, 1}, 2, 1800, 0.1, 0.2, 2},
  };
  const double frame = 0.05;
  for (const Case& each : cases) {
    const double plain = CookingWait(each.level, each.cookingStep, false, each.dishes);
    EXPECT_NEAR(plain, DataController::instance->GetMachineWorkTime(each.station, false) + each.margin, frame)
        << each.level.ToString();
    EXPECT_NEAR(CookingWait(each.level, each.cookingStep, true, each.dishes), each.instant, frame)
        << each.level.ToString();
  }
}

}  // namespace
}  // namespace pan
