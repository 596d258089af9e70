#include <gtest/gtest.h>

#include <map>

#include "core/content/item_ids.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "lab/bot/lesson.h"
#include "play/level/game_controller.h"
#include "stations/machine.h"
#include "support/game.h"
#include "tutorial/steps/first_play_tutorial.h"
#include "tutorial/steps/step_panel.h"

namespace pan {
namespace {

class FirstPlayTest : public GameTest {
 protected:
  void SetUp() override {
    driver.Start();
    driver.Until("Restaurant1_1");
    tutorial = FindComponent<FirstPlayTutorial>();
    ASSERT_TRUE(tutorial);
  }

  /// Steps until the next panel is up, and returns its index.
  int NextPanel() {
    driver.Until([&] { return !tutorial || tutorial->OpenStep() >= 0; });
    return tutorial ? tutorial->OpenStep() : -1;
  }

  void TapHand() { driver.TapAt(tutorial->OpenButton()->WorldPosition()); }

  Ref<FirstPlayTutorial> tutorial;
};

TEST_F(FirstPlayTest, FollowingTheHandServesTheFirstOrderAndThenStartsTheLevel) {
  std::vector<float> scales;
  for (int step = 0; step < 7; ++step) {
    ASSERT_EQ(NextPanel(), step);
    scales.push_back(Time::Scale());
    EXPECT_FALSE(GameController::instance->isPlaying) << step;
    TapHand();
    driver.Step();
    ASSERT_TRUE(!tutorial || tutorial->OpenStep() == -1) << "a panel is still up after its tap at step " << step;
  }
  driver.Step();
  EXPECT_FALSE(tutorial) << "the tutorial outlives its last step";
  // Only the panel that asks for the bread to be taken out lets the game run.
  EXPECT_EQ(scales, (std::vector<float>{0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(GameController::instance->servedFoods, std::vector<int>{22500});
  EXPECT_GT(GameController::instance->totalGold, 0);
  driver.Until([] { return GameController::instance->isPlaying; });
  EXPECT_TRUE(UIController::instance->CanBack);
}

TEST_F(FirstPlayTest, TapsBesideTheHandAndTheBackKeyDoNothingUntilTheLastStep) {
  for (int talk = 0; talk < 2; ++talk) {
    ASSERT_EQ(NextPanel(), talk);
    TapHand();
  }
  ASSERT_EQ(NextPanel(), 2);
  // The room lies under the panel's shield, the bread aside; the back key is locked.
  EXPECT_FALSE(driver.CanTap("Jam"));
  driver.TapAt(FindNode("Stations/Jam")->WorldPosition());
  driver.Back();
  driver.Wait(1);
  EXPECT_EQ(tutorial->OpenStep(), 2);
  EXPECT_TRUE(driver.Panels().empty());
  EXPECT_EQ(FindComponent<Machine>()->state, MachineStates::Standby);
  // Between panels the game runs, and the back key stays locked while the bread cooks.
  TapHand();
  driver.Wait(1);
  driver.Back();
  driver.Step();
  EXPECT_TRUE(driver.Panels().empty());
  EXPECT_FALSE(UIController::instance->CanBack);
}

TEST_F(FirstPlayTest, LeavingTheApplicationOpensThePausePanelOnlyBetweenPanels) {
  for (int step = 0; step < 3; ++step) {
    ASSERT_EQ(NextPanel(), step);
    TapHand();
  }
  // While the bread cooks the player may leave, and comes back to the pause panel.
  driver.Wait(0.5);
  driver.Background();
  driver.Foreground();
  driver.Wait(0.5);
  EXPECT_EQ(driver.Panels(), std::vector<std::string>{"PausePage"});
  // The cook and the dimming of the wait step aside while it is open.
  EXPECT_FALSE(driver.Sees("Toasting"));
  driver.Tap("Continue");
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("Toasting"));
  // The panel that lets the game run lies over the pause button: one that opened there could not be closed.
  ASSERT_EQ(NextPanel(), 3);
  driver.Background();
  driver.Foreground();
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Panels().empty());
  TapHand();
  EXPECT_EQ(NextPanel(), 4);
}

// A player who reads slowly lets the toast burn on the step that leaves the game running.
TEST_F(FirstPlayTest, ABurnedToastIsThrownAwayAndToastedAgainAndTheLessonStillServesTheOrder) {
  for (int step = 0; step < 3; ++step) {
    ASSERT_EQ(NextPanel(), step);
    TapHand();
  }
  ASSERT_EQ(NextPanel(), 3);
  const Machine& toaster = *FindComponent<Machine>();
  driver.Until([&] { return tutorial->BurnedStep() == 3; });
  EXPECT_EQ(toaster.state, MachineStates::Burned);
  // The lesson says what to do itself: no tip lies over it, and the game waits for the player.
  EXPECT_TRUE(driver.Panels().empty());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(tutorial->OpenStep(), -1);
  driver.Back();
  driver.Step();
  EXPECT_TRUE(driver.Panels().empty());
  // One tap is not yet a throw.
  TapHand();
  driver.Wait(1);
  EXPECT_EQ(toaster.state, MachineStates::Burned);
  TapHand();
  driver.Step(2);
  TapHand();
  driver.Step();
  EXPECT_EQ(toaster.state, MachineStates::Standby);
  EXPECT_EQ(NextPanel(), 2) << "back to putting bread in the toaster";
  lab::FollowLesson(driver);
  EXPECT_EQ(GameController::instance->servedFoods, std::vector<int>{22500});
  EXPECT_GT(GameController::instance->totalGold, 0);
}

// The frame is drawn round the tap area and what shows with it: the toaster's clock above its corner, the coin at
// the gold bar's end.
TEST_F(FirstPlayTest, TheFrameOfAStepHoldsWhatShowsWithItsTargetAndStaysOnTheScreen) {
  const auto contains = [](const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
  };
  const std::map<int, std::string> shown = {{3, "MachineClock/Burning/Done"}, {6, "TopPanel/FillSlider/GoalIcon"}};
  for (int step = 0; step < 7; ++step) {
    ASSERT_EQ(NextPanel(), step);
    // The bread basket and the plates stand on the screen's bottom edge.
    if (const Ref<Node> button = tutorial->OpenButton()) {
      EXPECT_TRUE(contains(Screen::Bounds(), button->Parent()->Find("Frame")->WorldRect())) << "step " << step;
    }
    if (const auto found = shown.find(step); found != shown.end()) {
      const Ref<Node> part = FindNode(found->second);
      ASSERT_TRUE(part) << found->second;
      const Rect frame = tutorial->OpenButton()->Parent()->Find("Frame")->WorldRect();
      EXPECT_TRUE(contains(frame, part->WorldRect())) << found->second;
    }
    TapHand();
  }
}

TEST_F(FirstPlayTest, APanelOpensOnlyAfterItsWaitOfGameTime) {
  ASSERT_EQ(NextPanel(), 0);
  TapHand();
  // The order panel waits one second of game time; a frozen game would never open it.
  driver.Wait(0.8);
  EXPECT_EQ(tutorial->OpenStep(), -1);
  driver.Wait(0.4);
  EXPECT_EQ(tutorial->OpenStep(), 1);
  // A second tap on a panel that has gone is not another step.
  EXPECT_EQ(tutorial->PanelsTapped(), 1);
}

TEST_F(FirstPlayTest, AHesitatingPlayerIsEncouragedOnceEightSecondsAfterTheLastTouch) {
  for (int step = 0; step < 7; ++step) {
    ASSERT_EQ(NextPanel(), step);
    TapHand();
  }
  const auto hint = [] { return FindNode("ReadyCooking/HintCanvas/Hint"); };
  driver.Wait(6);
  EXPECT_FALSE(hint());
  driver.TapAt(FindNode("Room/Wall")->WorldPosition());
  driver.Wait(6);
  EXPECT_FALSE(hint()) << "a touch did not restart the count";
  driver.Wait(2.5);
  ASSERT_TRUE(hint());
  driver.Wait(0.5);
  // It stands clear of what it names: the bread, the toaster, the plates.
  for (const char* named : {"Stations/Bread", "Toaster1", "Plate1", "Plate2"}) {
    const Rect area = StepPanel::AreaOf(*FindNode(named));
    for (const char* part : {"Guide/Chef", "Guide/Bubble", "Ok"}) {
      const Rect covered = area.Intersection(hint()->Find(part)->WorldRect());
      EXPECT_TRUE(covered.IsEmpty()) << part << " over " << named;
    }
  }
  // Leaving the application meanwhile does not bury it under the pause panel.
  driver.Background();
  driver.Foreground();
  EXPECT_TRUE(driver.Panels().empty());
  driver.Tap("Ok");
  driver.Step();
  EXPECT_FALSE(FindNode("ReadyCooking"));
  EXPECT_FALSE(GameController::instance->isShowAds);
}

TEST_F(FirstPlayTest, AStepWaitsForTheCookingOrForLessUnderInstantCook) {
  // The first toaster takes 3 s at level 1; a new player's tier does not change it.
  const Ref<Machine> toaster = FindComponent<Machine>();
  const float cook = DataController::instance->GetMachineWorkTime(toaster->id, false);
  ASSERT_GT(cook, 1);
  struct Case {
    TutorialStep step;
    double plain;
    double instant;
  };
  const Case cases[] = {
      {{.wait = 0.25}, 0.25, 0.25},
      {{.wait = 0.5, .cooking = toaster}, cook + 0.5, cook + 0.5},
      {{.wait = 0.1, .cooking = toaster, .shortWithInstantCook = true}, cook + 0.1, 0.2},
      {{.wait = 0.1, .cooking = toaster, .shortWithInstantCook = true, .then = 0.3}, cook + 0.4, 0.5},
      {{.wait = 9, .measure = [] { return 1.5; }}, 1.5, 1.5},
  };
  LevelDataController& level = *LevelDataController::instance;
  for (const Case& each : cases) {
    level.RemoveItem(ItemId::kInstantCook);
    EXPECT_NEAR(StepTutorial::WaitOf(each.step), each.plain, 1e-6);
    level.AddItem(ItemId::kInstantCook);
    EXPECT_NEAR(StepTutorial::WaitOf(each.step), each.instant, 1e-6);
  }
  level.RemoveItem(ItemId::kInstantCook);
}

/// A lesson whose second step this kitchen has no target for.
class SkippingLesson final : public StepTutorial {
 public:
  void Tap(int index) { Press(index); }

  std::vector<Ref<Node>> panels;
  std::string acted;

 private:
  std::vector<TutorialStep> Steps() override {
    return {{.panel = panels.at(0), .wait = 0.1, .action = [this] { acted += "a"; }},
            {.wait = 5, .action = [this] { acted += "b"; }, .skip = true},
            {.panel = panels.at(1), .wait = 0.1, .action = [this] { acted += "c"; }}};
  }
};

TEST_F(FirstPlayTest, AStepWithoutATargetIsPassedOverWaitAndAll) {
  tutorial->node.Destroy();
  Node& holder = GameController::instance->node.AddChild("Lesson2");
  SkippingLesson& lesson = holder.Add<SkippingLesson>();
  lesson.panels = {holder.AddChild("First"), holder.AddChild("Last")};
  driver.Until([&] { return lesson.OpenStep() >= 0; });
  ASSERT_EQ(lesson.OpenStep(), 0);
  lesson.Tap(0);
  lesson.Tap(0);
  driver.Wait(0.5);
  ASSERT_EQ(lesson.OpenStep(), 2);
  lesson.Tap(2);
  EXPECT_EQ(lesson.acted, "ac");
  driver.Until([] { return GameController::instance->isPlaying; });
}

}  // namespace
}  // namespace pan
