/*
 * Checks that the pause panel stops time, charges boosters only on resuming and costs attempts and
 * lives only on really leaving. Pause reaches it with the back key once the goal popup has gone,
 * and tests of other routes use the buttons instead.
 */
#include "core/panels/ui_controller.h"
#include "engine/application.h"
#include "play/panels/level_panel_test.h"

namespace pan {
namespace {

class PausePanelTest : public LevelPanelTest {
 protected:
  void Pause(const Plan& plan = {}) {
    Play(plan);
    driver->Back();
    driver->Wait(0.5);
  }
};

TEST_F(PausePanelTest, BoostersLeftOnArePaidOnceWhenPlayResumes) {
  PassLevels(1, 15, 2);
  for (const int booster : {ItemId::kAntiOvercook, ItemId::kDoubleGold}) {
    Data().ClaimFree(booster);
    Data().AddItem(booster, 2);
  }
  Pause({.id = {1, 15}});
  EXPECT_TRUE(driver->Sees("Level 15 - 3"));
  // The first booster is switched on and off again, the second only on. Just one is paid for, so
  // their stocks end at 2 and 1.
  for (const auto* booster : {"Booster100000", "Booster110000", "Booster100000"}) driver->TapWhenReady(booster);
  TapTwice("Resume");
  // Time stays stopped while the panel closes, and runs only after the short wait.
  EXPECT_EQ(Time::Scale(), 0);
  driver->Wait(0.3);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(LevelDataController::instance->items, std::vector{ItemId::kDoubleGold});
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kDoubleGold), 1);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kAntiOvercook), 2);
}

TEST_F(PausePanelTest, PausingAgainWhileItClosesKeepsTheLevelStill) {
  Pause({.id = {51, 2}});
  EXPECT_TRUE(driver->Sees(RestaurantTitle(51).Plain() + " 2-1"));
  driver->Back();
  driver->Back();
  driver->Wait(1);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(driver->CanTap("Resume"));
}

TEST_F(PausePanelTest, APauseWhileTheStartIsAnnouncedStillAnswersTheBackKey) {
  // Open is used instead of Play because this pause must come before the start has been announced,
  // while the back key is still locked.
  Open({});
  driver->TapWhenReady("Pause");
  EXPECT_FALSE(UIController::instance->CanBack);
  driver->Until([] { return UIController::instance->CanBack; });
  driver->Back();
  driver->Wait(0.5);
  EXPECT_FALSE(driver->Sees("PausePanel"));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PausePanelTest, GivingUpDuringAHarvestWarnsAndCostsOneLifeAndOneAttempt) {
  Harvest& harvest = StartHarvest(3);
  Pause();
  // Taken from the level while it is open; each later Get reads the count as it then stands.
  const IntPref attempts = Level().stage.Attempts();
  driver->TapWhenReady("Exit");
  // This first Leave only brings up the warning. The attempt and the life are charged by the next
  // one, and once despite the double click.
  driver->TapWhenReady("QuitPage/Body/Leave");
  EXPECT_EQ(attempts.Get(), 0);
  TapTwice("Leave");
  EXPECT_EQ(harvest.lives.Get(), 2);
  EXPECT_EQ(attempts.Get(), 1);
  driver->Until("MainMenu");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PausePanelTest, ABrokenLevelCanBeLeftWithTheBackKeyLockedAndThenTheGame) {
  // The x is no valid digit, so no orders can be made from this wave. The buttons must still lead
  // out, and the menu must unlock the back key.
  Play({.waves = {"1_x"}});
  UIController::instance->CanBack = false;
  for (const auto* button : {"Pause", "Exit", "Leave"}) driver->TapWhenReady(button);
  driver->Until("MainMenu");
  EXPECT_TRUE(UIController::instance->CanBack);

  Template("QuitPanel").Instantiate(*FindNode("CanvasOverlay"));
  driver->TapWhenReady("Body/Quit");
  EXPECT_TRUE(Application::Get().WantsToQuit());
}

}  // namespace
}  // namespace pan
