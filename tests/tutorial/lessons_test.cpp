// What the table of the station lessons does not show: the combo lesson's pace, the asparagus's wait, and the panels
// on which the cook only talks.
#include "menu/levels/lessons.h"

#include <gtest/gtest.h>

#include "core/content/item_ids.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/time/time.h"
#include "lab/bot/lesson.h"
#include "play/rewards/combo_bar_controller.h"
#include "stations/plates/plate.h"
#include "support/game.h"
#include "tutorial/steps/step_tutorial.h"

namespace pan {
namespace {

class LessonPaceTest : public GameTest {
 protected:
  void SetUp() override { driver.Start(); }
  Ref<StepTutorial> Open(LevelId level, int step) {
    lab::EnterLesson(driver, level);
    lab::OpenLessonStep(driver, step);
    return FindComponent<StepTutorial>();
  }
  void TapHand(const StepTutorial& lesson) { driver.TapAt(lesson.OpenButton()->WorldPosition()); }
};

TEST_F(LessonPaceTest, TheComboLessonLetsItsCustomersSitDownAndAPlayerWhoLingersStillMakesTheCombo) {
  const Ref<StepTutorial> lesson = Open(kComboLesson, 0);
  TapHand(*lesson);
  // The drink's panel waits for the three customers to sit down, with the game running all the while.
  driver.Wait(5);
  EXPECT_EQ(lesson->OpenStep(), -1);
  EXPECT_EQ(Time::Scale(), 1);
  for (int step = 1; step <= 3; ++step) {
    driver.Until([&] { return lesson->OpenStep() == step; });
    driver.Wait(10);
    TapHand(*lesson);
  }
  EXPECT_EQ(FindComponent<ComboBarController>()->Combo(), 3);
}

TEST_F(LessonPaceTest, TheAsparagusPanelOpensOnceItIsPlatedOrAtOnceUnderInstantCook) {
  constexpr int kTopping = 4;
  for (const bool instantCook : {false, true}) {
    if (instantCook) LevelDataController::instance->AddItem(ItemId::kInstantCook);
    const Ref<StepTutorial> lesson = Open({10, 1}, kTopping);
    TapHand(*lesson);
    const double tapped = Time::Now();
    driver.Until([&] { return lesson->OpenStep() == kTopping + 1; });
    EXPECT_FALSE(FindNode("Stations/Sides/Side1")->Get<Plate>()->IsEmpty()) << instantCook;
    if (instantCook) {
      EXPECT_NEAR(Time::Now() - tapped, 0.2, 0.05);
    }
    LevelDataController::instance->RemoveItem(ItemId::kInstantCook);
  }
}

// "Tap to continue" lies below the cook's words: a tap there, or anywhere else, goes on as a tap on the words does.
TEST_F(LessonPaceTest, APanelOnWhichTheCookOnlyTalksGoesOnAtATapOnItsPromptOrAnywhere) {
  driver.Until("Restaurant1_1");
  Ref<StepTutorial> lesson = FindComponent<StepTutorial>();
  driver.Until([&] { return lesson->OpenStep() == 0; });
  driver.TapAt(FindNode("Character/Guide/More")->WorldPosition());
  driver.Step();
  EXPECT_EQ(lesson->PanelsTapped(), 1) << "the first lesson's prompt";

  lesson = Open(kComboLesson, 0);
  driver.TapAt(Screen::Bounds().min + Vec2{50, 50});
  driver.Step();
  EXPECT_EQ(lesson->PanelsTapped(), 1) << "a corner of the combo lesson's first panel";
}

}  // namespace
}  // namespace pan
