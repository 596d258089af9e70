/*
 * Follows the piggy bank through the main menu, from its introduction and the notice of a full
 * bank to the purchase and the new cycle after it. A test first puts a bank into the save with
 * Fill and then brings up the menu, because the menu decides what to open from the data it finds
 * on arrival. The introduction stops the game's clock and the back key, and its last button has to
 * release both. Several tests close or kill the game in the middle of a step, to show that the
 * state was settled before the animation was over.
 */
#include "engine/time/time.h"
#include "platform/scripted/script.h"
#include "play/play_prefs.h"
#include "shop/piggy/piggy_bank.h"
#include "shop/piggy/piggy_bank_panels.h"
#include "support/home_test.h"

namespace pan {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PiggyBankMenuTest : public HomeTest {
 protected:
  /// A bank with that many rubies and hours left in its cycle.
  static void Fill(int rubies, int level = 1) {
    Data().SetPbLevel(level);
    Data().SetPbRuby(rubies);
    // Five hours left, counted from now, and a cleared first-open flag describe a cycle under way,
    // so the menu's set-up keeps the rubies given above instead of renewing the bank.
    Data().gameData.pbTimeDuration = 5 * kSecondsPerHour;
    Data().gameData.pbTimeStamp = TimeStamp::LocalNow();
    Data().isFirstOpenPB = false;
  }

  /// What a kitchen leaves behind when that level is won.
  void ReturnFromWin(LevelId level) {
    lab::PassLevelsUpTo(level);
    LevelDataController& levels = *LevelDataController::instance;
    Data().currentChapter = level.chapter;
    levels.currentLevel = levels.lastestPassedLevel = Data().GetLevel(level.chapter, level.level);
    Scenes::Get().Load("MainMenu");
  }
};

TEST_F(PiggyBankMenuTest, AfterLevelSixTheIntroductionFreezesTheGameUntilItsThirdPanel) {
  Fill(30);
  ReturnFromWin(PiggyBank::kIntroLevel);
  driver->Until("PiggyTutorial1/Body/Talk/Ok", 6);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(Data().GetTutorialData(), Contains(PiggyBank::kIntroTutorial));
  Back();
  EXPECT_THAT(driver->Panels(), ElementsAre("PiggyTutorial1")) << "the back key waits for its button";

  Tap("Ok");
  driver->Until("PiggyTutorial2/Body/Talk/Ok", 2);
  Tap("Ok");
  driver->Until("PiggyTutorial3/Body/Talk/Ok", 2);
  EXPECT_THAT(driver->Panels(), Contains("PiggyBankPanel1")) << "the panel is shown under the last one";
  Tap("Ok");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(UIController::instance->CanBack);

  Launch();
  EXPECT_THAT(Data().GetTutorialData(), Contains(PiggyBank::kIntroTutorial)) << "saved";
}

TEST_F(PiggyBankMenuTest, ABankClosedDuringTheIntroductionHandsNothingOverItsLastPage) {
  Fill(30);
  ReturnFromWin(PiggyBank::kIntroLevel);
  driver->Until("PiggyTutorial1/Body/Talk/Ok", 6);
  Tap("Ok");
  driver->Until("PiggyTutorial2/Body/Talk/Ok", 2);
  Tap("Ok");
  // Steps frame by frame and stops at the first one that has the bank's panel; a longer wait would
  // let the last page open and miss the moment under test.
  for (int frame = 0; frame < 60 && !FindComponent<PiggyBankPanelController>(); ++frame) driver->Step();
  // Closed as it opens, before the last page: the menu's next popup would open under that page's frozen game.
  FindComponent<PiggyBankPanelController>()->OnHide();
  driver->Wait(1);
  EXPECT_THAT(driver->Panels(), ElementsAre("PiggyTutorial3")) << "nothing opens over the page";
  Tap("Ok");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(UIController::instance->CanBack);
}

TEST_F(PiggyBankMenuTest, AFullBankIsAnnouncedFirstOnceACycleAndLeadsToItsPanel) {
  // 120 is the whole capacity at level 1, so this bank is full.
  Fill(120);
  ReturnFromWin({1, 8});
  driver->Until("FullPiggyBankPanel", 6);
  EXPECT_EQ(prefs::kOpenFullPiggy.Get(), 1);
  driver->Until("PiggyBankPanel1", 8);
  driver->Wait(kSettled);
  EXPECT_THAT(driver->Panels(), ElementsAre("PiggyBankPanel1")) << "ahead of the level list";
  EXPECT_TRUE(driver->CanTap("Buy"));
  Back();

  // The next return shows the level list instead.
  ReturnFromWin({1, 8});
  // The bank still holds its 120 rubies, so it is the mark set by the first announcement that
  // keeps a second one away.
  driver->Wait(5);
  EXPECT_THAT(driver->Panels(), testing::Not(Contains("FullPiggyBankPanel")));
}

TEST_F(PiggyBankMenuTest, OnlyACompletedPurchasePaysAndItIsSavedBeforeTheBreak) {
  Fill(71);
  ShowMapAfter({1, 8});
  // Past the popups of the app's start, to which closing the panel would otherwise hand back.
  Data().countShowPopupMainHome = MainMenuController::kEntryPopupsOver;
  Tap("PiggyButton");
  EXPECT_FALSE(driver->CanTap("Buy")) << "71 of 120 is short of three fifths";
  Back();

  Fill(90);
  Data().onDataChange.Emit();
  const int rubies = Data().Ruby();
  Tap("PiggyButton");
  Script::Get().store = StoreOutcome::Cancel;
  Tap("Buy");
  EXPECT_EQ(Data().PbRuby(), 90);
  EXPECT_EQ(Data().Ruby(), rubies);

  Script::Get().store = StoreOutcome::Complete;
  driver->Tap("Buy");
  // The kill follows 0.05 s after the tap, while the pig is still breaking, so the rubies, the
  // level and the mark must be saved when the order completes and not when the animation ends.
  driver->Wait(0.05);
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 90);
  EXPECT_EQ(Data().PbLevel(), 2);
  EXPECT_EQ(Data().PbRuby(), 0);
  EXPECT_EQ(prefs::kHasBuyPiggy.Get(), 1);
}

TEST_F(PiggyBankMenuTest, ABankClosedDuringItsBreakStillStartsItsNextCycle) {
  ShowMapAfter({1, 8});
  Data().countShowPopupMainHome = MainMenuController::kEntryPopupsOver;
  for (const bool byBackKey : {true, false}) {
    SCOPED_TRACE(byBackKey ? "back key" : "Close");
    // Filled again in both rounds, which also puts the level back to 1 after the first round's
    // purchase, so that both start from the same bank.
    Fill(90);
    Data().onDataChange.Emit();
    Tap("PiggyButton");
    Script::Get().store = StoreOutcome::Complete;
    Tap("Buy");
    driver->Wait(1);
    ASSERT_TRUE(FindComponent<PiggyBankPanelController>()) << "the pig is still breaking";
    if (byBackKey) {
      Back();
    } else {
      Tap("Close");
    }
    driver->Wait(kSettled);
    EXPECT_FALSE(FindComponent<PiggyBankPanelController>());
    // Fill left five hours, so a duration within ten seconds of a whole cycle shows that a new one
    // began; the ten seconds cover the waits above.
    EXPECT_GT(Data().gameData.pbTimeDuration, PiggyBank::kCycleSeconds - 10);

    // The next win's rubies belong to the new cycle, which the menu's next set-up keeps.
    Data().SetPbRuby(25);
    EXPECT_FALSE(PiggyBank::Refresh(Data(), TimeStamp::LocalNow()));
    EXPECT_EQ(Data().PbRuby(), 25);
  }
}

}  // namespace
}  // namespace pan
