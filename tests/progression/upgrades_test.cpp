/*
 * Tests kitchen upgrades: paying, waiting, speeding up by rubies or video, and the guides for the
 * first two. UpgradesTest gives the cafe's records known prices and times and opens its level
 * page; FirstUpgradesTest keeps the game's own numbers and a player who is still to be guided.
 * Tests tap in the kitchen, move the clock and compare level, gold and rubies. A finished wait is
 * turned into a level by the open page, so several tests close the game or change the selection
 * around that moment.
 */
#include "engine/data/preferences.h"
#include "engine/ui/button.h"
#include "platform/scripted/script.h"
#include "progression/upgrades/upgrade_controller.h"
#include "support/home_test.h"
#include "support/listener.h"

namespace pan {
namespace {

// These ids are also part of the names on the page: the plates are tapped as Item1105.
constexpr int kToaster = 1100;
constexpr int kPlates = 1105;
constexpr int kToast = 11100;
constexpr int kLongWait = 600;

/// In the cafe, with numbers of its own: every upgrade costs 100 and then 200, and takes ten minutes.
class UpgradesTest : public HomeTest {
 protected:
  UpgradesTest() {
    Data().SetGold(1000);
    Data().SetRuby(20);
    EnterCafe();
  }

  static RestaurantData& Cafe() { return Data().restaurantDatas.at(0); }

  // Needed again after every restart, because the numbers are set on the loaded records and a new
  // run loads its own.
  void EnterCafe() {
    lab::PassLevelsUpTo({1, 4});
    const auto tune = [](UpgradableData& record) {
      // Indexed by the level the upgrade starts from: level 1 to 2 costs 100 and level 2 to 3
      // costs 200. The times follow the same rule.
      record.upgradePrices = {0, 100, 200};
      record.upgradeTimes = {0, kLongWait, kLongWait};
    };
    std::ranges::for_each(Cafe().machines, tune);
    std::ranges::for_each(Cafe().ingredients, tune);
    // Up to 60 seconds left, finishing is free; above that a ruby pays for 120 seconds. With less
    // than 100 seconds left, a video ends the wait instead of speeding it up.
    Cafe().nowRubyTime = 60;
    Cafe().conversTimeValue = 120;
    Cafe().nowAdsTime = 100;
    lab::EnterQuietMenu(*driver);
    lab::OpenLevels(*driver, 1);
  }
  void OpenTab(std::string_view tab) {
    Tap(tab);
    driver->Wait(1);
  }
  void BuyToaster() {
    OpenTab("StationsTab");
    Tap("Cost/Upgrade");
  }
  // Jumps the clock and then runs 2.5 seconds of frames, in which the page notices the ended wait
  // and shows the new level.
  void Pass(double seconds) {
    driver->Skip(seconds);
    driver->Wait(2.5);
  }
  void WatchVideo(AdOutcome outcome) {
    Script::Get().ad = outcome;
    Tap("Progress/Video");
  }
  static bool OffersVideo() { return FindNode("Progress/Video")->Require<Button>().IsInteractable(); }
};

TEST(UpgradePriceTest, FinishingCostsARubyForEachStartedStepUntilItIsFree) {
  const RestaurantData restaurant{.conversTimeValue = 120, .nowRubyTime = 60};
  // Above the free 60 seconds the price is the whole steps of 120 plus one: 119 gives 0 + 1, 120
  // gives 1 + 1 and 599 gives 4 + 1. A step of zero or less must not be divided by and costs one
  // ruby.
  for (const auto& [seconds, rubies] : {std::pair{0, 0}, {60, 0}, {61, 1}, {119, 1}, {120, 2}, {599, 5}}) {
    EXPECT_EQ(RubiesToFinish(seconds, restaurant), rubies) << seconds;
  }
  EXPECT_EQ(RubiesToFinish(5000, {.conversTimeValue = 0}), 1);
  EXPECT_EQ(RubiesToFinish(5000, {.conversTimeValue = -3}), 1);
}

TEST_F(UpgradesTest, AnUpgradeIsPaidOnceAndAnnouncedWithTheLevelOfThatMoment) {
  std::vector<std::pair<int, int>> heard;
  Listener listener(CookingMessageType::OnUpgradeMachine, [&](const Message& message) {
    heard.emplace_back(message.As<msg::OnUpgradeMachine>().level, message.As<msg::OnUpgradeMachine>().price);
  });
  // The first upgrade takes no time and the second ten minutes, so one test sees both an immediate
  // and a delayed level.
  Cafe().machines.at(0).upgradeTimes = {0, 0, kLongWait};
  BuyToaster();
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);

  driver->Tap("Cost/Upgrade");
  driver->Tap("Cost/Upgrade");
  driver->Wait(1);
  // 1000 - 100 - 200: the second of the two quick taps must not pay again.
  EXPECT_EQ(Data().Gold(), 700);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  // The message goes out at payment. The first upgrade is already done and says level 2; the
  // second has just begun, so it says 2 as well.
  EXPECT_THAT(heard, testing::ElementsAre(std::pair(2, 100), std::pair(2, 200)));

  Pass(kLongWait);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 3);
  EXPECT_TRUE(driver->Sees("Fully upgraded!"));
  EXPECT_FALSE(driver->CanTap("Cost/Upgrade"));
  EXPECT_TRUE(Data().gameData.GetUpgradeMachineProcessing(kToaster)->hasCompleteUpgradeInMenu);
}

TEST_F(UpgradesTest, SelectingAnotherAtOnceLeavesBothUpgradesWorking) {
  OpenTab("StationsTab");
  // The next item is selected straight after the tap, while the page may still be busy with the
  // first upgrade. Both have to be paid, 1000 - 200 = 800.
  driver->Tap("Cost/Upgrade");
  Tap("Item1105");
  Tap("Cost/Upgrade");
  EXPECT_EQ(Data().Gold(), 800);

  driver->Background();
  // The time passes while the game is in the background. Both waits must be settled on return,
  // including that of the toaster, which is not the selected item.
  driver->Skip(kLongWait);
  driver->Foreground();
  driver->Wait(3);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_EQ(Data().GetMachineLevel(kPlates), 2);
  EXPECT_TRUE(driver->Sees("Item1100/Face/Contents/Pips/Pip2"));
}

TEST_F(UpgradesTest, AWaitThatEndsAsTheSelectionMovesIsStillCompleted) {
  BuyToaster();
  driver->Skip(kLongWait);
  // A single frame after the jump: the wait is over, but the page has hardly had time to complete
  // it when the selection moves away.
  driver->Step();
  Tap("Item1105");
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
}

TEST_F(UpgradesTest, TheWaitRunsOnWhileTheGameIsClosed) {
  OpenTab("IngredientsTab");
  Tap("Cost/Upgrade");
  driver->Restart();
  // Half of the 600 seconds pass with the game closed. The seconds spent entering the cafe come
  // off too, hence just under five minutes.
  driver->Skip(kLongWait / 2);
  EnterCafe();
  OpenTab("IngredientsTab");
  EXPECT_THAT(TextOf("Progress/Bar/Text"), testing::StartsWith("00:04:5"));

  driver->Restart();
  driver->Skip(kLongWait / 2);
  EnterCafe();
  Data().SetGold(0);
  // There is no gold to buy anything, so what is available here is the finished upgrade that waits
  // to be completed. Opening the tab completes it, and the flag goes out.
  EXPECT_TRUE(IngredientUpgradeController::Of(1).IsIngredientUpgradeAvailable());
  OpenTab("IngredientsTab");
  Tap("StationsTab");
  OpenTab("IngredientsTab");
  EXPECT_EQ(Data().GetIngredientLevel(kToast), 2);
  EXPECT_FALSE(IngredientUpgradeController::Of(1).IsIngredientUpgradeAvailable());
}

TEST_F(UpgradesTest, FinishingAtOnceChargesTheShownRubiesOnce) {
  BuyToaster();
  // Just under 600 seconds are left: four whole steps of 120 plus one make 5 rubies. With 4 the
  // tap leads to the shop.
  EXPECT_EQ(TextOf("Finish/Content/Price"), "5");
  Data().SetRuby(4);
  Tap("Progress/Finish");
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 1);
  EXPECT_EQ(Data().Ruby(), 4);
  LeaveShop(ShopTab::Rubies);

  Data().SetRuby(12);
  driver->Tap("Progress/Finish");
  // A second press before the first has settled. Charged twice, the 12 rubies would fall to 2
  // instead of 7.
  FindComponent<UpgradeController>()->OnClickGetNowbyruby();
  driver->Wait(2);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_EQ(Data().Ruby(), 7);
}

TEST_F(UpgradesTest, MissingGoldIsPaidInRubies) {
  Data().SetGold(40);
  BuyToaster();
  EXPECT_EQ(Data().gameData.GetUpgradeMachineProcessing(kToaster), nullptr);
  Tap("Pay");
  EXPECT_EQ(Data().Gold(), 0);
  // The upgrade costs 100 and 40 gold are there. The missing 60 take 3 of the 20 rubies, and
  // nothing starts before Pay is tapped.
  EXPECT_EQ(Data().Ruby(), 17);
  EXPECT_TRUE(driver->CanTap("Progress/Finish"));
}

TEST_F(UpgradesTest, OneVideoDoublesTheWholeWaitAndALateOneEndsIt) {
  BuyToaster();
  Pass(100);
  WatchVideo(AdOutcome::Skip);
  WatchVideo(AdOutcome::None);
  // About 108 of 600 seconds have gone, so a little over eight minutes remain: the two videos that
  // were not finished changed nothing.
  EXPECT_THAT(TextOf("Progress/Bar/Text"), testing::StartsWith("00:08:1"));

  WatchVideo(AdOutcome::Complete);
  // The time already waited counts double as well: 600 - 2 x 108 leaves about 384 seconds, or
  // 6:24.
  EXPECT_THAT(TextOf("Progress/Bar/Text"), testing::StartsWith("00:06:2"));
  EXPECT_FALSE(OffersVideo());
  EXPECT_EQ(IntPref("Free_X2Speed_Ads").Get(), 1);

  // At double speed this takes off a little over 300 seconds. About 80 remain, which is under the
  // 100 of nowAdsTime, so the video now ends the wait.
  Pass(150);
  EXPECT_EQ(TextOf("Progress/Video/Content/Text"), "Get now");
  WatchVideo(AdOutcome::Complete);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
}

TEST_F(UpgradesTest, AVideoThatOutlastsTheWaitRaisesNothingMore) {
  BuyToaster();
  // With this outcome the video stays open until its Finish is tapped further down, so the wait
  // can end behind it.
  WatchVideo(AdOutcome::Ask);
  Pass(kLongWait);
  ASSERT_EQ(Data().GetMachineLevel(kToaster), 2);
  // No record of the upgrade is left when the video ends. Its reward must not raise the level from
  // 2 to 3, though the video still counts as used.
  Data().RemoveMachineUpgradeProcess(kToaster);
  driver->TapWhenReady("Finish");
  driver->Wait(2);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_TRUE(driver->CanTap("Cost/Upgrade"));
  EXPECT_EQ(IntPref("Free_X2Speed_Ads").Get(), 1);
}

TEST_F(UpgradesTest, AnUpgradeThatALevelCompletedIsReplayedAndForgotten) {
  OpenTab("StationsTab");
  Tap("IngredientsTab");
  // Completes an upgrade in the save while the stations are out of view, as if a level had been
  // played meanwhile.
  Data().AddMachineUpgradeProcess(kPlates);
  Data().CompletedMachineUpgrade(kPlates, false, true);

  driver->Tap("StationsTab");
  // Early enough to see the old pips. The save already says level 2; the page catches up later and
  // then drops the record.
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Sees("Item1105/Face/Contents/Pips/Pip2"));
  driver->Wait(kSettled);
  EXPECT_TRUE(driver->Sees("Item1105/Face/Contents/Pips/Pip2"));
  EXPECT_EQ(Data().GetMachineLevel(kPlates), 2);
  EXPECT_EQ(Data().gameData.GetUpgradeMachineProcessing(kPlates), nullptr);
}

TEST_F(UpgradesTest, BoxesOpenOnceAndALockedOneOnlyExplainsItself) {
  driver->Tap("IngredientsTab");
  driver->Wait(0.3);
  EXPECT_TRUE(driver->Sees("Item11100/Face/Mystery"));
  driver->Wait(2);
  Tap("StationsTab");
  driver->Tap("IngredientsTab");
  driver->Wait(0.3);
  // The box was opened on the first visit, so the second shows the item at once.
  EXPECT_FALSE(driver->Sees("Item11100/Face/Mystery"));

  Tap("Item11800");
  EXPECT_TRUE(driver->Sees("Continue playing to unlock this ingredient"));
  // Tapping the locked item brings a message but does not select it, so the sheet still shows the
  // toast.
  EXPECT_EQ(TextOf("Sheet/Name"), "Toast");
}

/// A player on the way to the cafe's fourth level, who has never upgraded anything.
class FirstUpgradesTest : public HomeTest {
 protected:
  // Gold is set before the menu opens, as its amount decides which guides come: 100 brings both,
  // 30 just the toaster's.
  void OpenStations(int gold) {
    Data().SetGold(gold);
    lab::PassLevelsUpTo({1, 3});
    lab::EnterQuietMenu(*driver);
    lab::OpenLevels(*driver, 1);
    // The level list points to the kitchen, and nothing else takes a tap meanwhile.
    EXPECT_FALSE(driver->CanTap("IngredientsTab"));
    Tap("ToolPanelTutorial/Spot");
  }
};

TEST_F(FirstUpgradesTest, TheToasterAndThenThePlatesAreUpgradedFreeByTheGuides) {
  OpenStations(100);
  // Going back is blocked while a guide runs, so the first guide must still be there afterwards.
  Back();
  // Each guide shows its station first, and then the station's upgrade button.
  ASSERT_TRUE(driver->Sees("BreadStationGuide"));
  EXPECT_FALSE(driver->CanTap("Item1110"));
  Tap("BreadStationGuide/Spot");
  ASSERT_TRUE(driver->Sees("BreadUpgradeGuide"));
  EXPECT_EQ(TextOf("Sheet/Name"), "Toaster");
  // The button under the guide says what the guide does: this one costs nothing.
  const auto expectFree = [&](bool isFree) {
    EXPECT_EQ(TextOf("Cost/Upgrade/Content/Price") == "Free", isFree);
    EXPECT_EQ(driver->Sees("Cost/Upgrade/Content/Icon"), !isFree);
  };
  expectFree(true);
  Tap("BreadUpgradeGuide/Spot");
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);

  // The plates' page waits for the view to settle after the upgrade before it takes a tap.
  EXPECT_TRUE(driver->Sees("PlateStationGuide"));
  EXPECT_FALSE(driver->CanTap("PlateStationGuide/Spot"));
  driver->Until([&] { return driver->CanTap("PlateStationGuide/Spot"); });
  Tap("PlateStationGuide/Spot");
  EXPECT_EQ(TextOf("Sheet/Name"), "Plates");
  ASSERT_TRUE(driver->Sees("PlateUpgradeGuide"));
  expectFree(true);
  Tap("PlateUpgradeGuide/Spot");
  EXPECT_EQ(Data().GetMachineLevel(kPlates), 2);
  // Both upgrades were made, yet the gold is untouched.
  EXPECT_EQ(Data().Gold(), 100);
  EXPECT_FALSE(driver->Sees("PlateUpgradeGuide"));
  // What the guides changed must be undone: Back works again, and the button has returned to its
  // parent's layer.
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_EQ(FindNode("Cost/Upgrade")->layer, FindNode("Cost")->layer);

  Tap("IngredientsTab");
  Tap("StationsTab");
  EXPECT_FALSE(driver->Sees("BreadStationGuide"));
  expectFree(false);
}

TEST_F(FirstUpgradesTest, TheLevelListPointsToTheKitchenUntilTheUpgradesAreMade) {
  OpenStations(30);
  ASSERT_TRUE(driver->Sees("BreadStationGuide"));
  // Left before the upgrade: nothing was recorded, so the way there is shown again.
  lab::EnterQuietMenu(*driver);
  lab::OpenLevels(*driver, 1);
  ASSERT_TRUE(driver->Sees("ToolPanelTutorial"));
  Tap("ToolPanelTutorial/Spot");
  Tap("BreadStationGuide/Spot");
  Tap("BreadUpgradeGuide/Spot");

  Tap("LevelsTab");
  EXPECT_FALSE(driver->Sees("ToolPanelTutorial"));
  EXPECT_TRUE(UIController::instance->CanBack);
}

TEST_F(FirstUpgradesTest, WithGoldForTheToasterAloneOnlyItsGuideComes) {
  OpenStations(30);
  Tap("BreadStationGuide/Spot");
  Tap("BreadUpgradeGuide/Spot");
  // Gives the plates' guide time to appear, so that its absence means something.
  driver->Wait(1.5);
  EXPECT_EQ(Data().GetMachineLevel(kToaster), 2);
  EXPECT_FALSE(driver->Sees("PlateUpgradeGuide"));
  EXPECT_EQ(Data().GetMachineLevel(kPlates), 1);
  EXPECT_TRUE(UIController::instance->CanBack);
}

TEST_F(FirstUpgradesTest, AGuidedUpgradeThatIsStillUnderWayIsNotGuidedAgain) {
  // Gives the first upgrade a wait, so the guided tap starts it without raising the level. Being
  // under way must be enough to keep the guide from returning.
  Data().restaurantDatas.at(0).machines.at(0).upgradeTimes = {0, kLongWait, kLongWait};
  ASSERT_EQ(Data().restaurantDatas.at(0).machines.at(0).id, kToaster);
  OpenStations(30);
  Tap("BreadStationGuide/Spot");
  Tap("BreadUpgradeGuide/Spot");
  ASSERT_EQ(Data().GetMachineLevel(kToaster), 1);

  Tap("IngredientsTab");
  Tap("StationsTab");
  EXPECT_FALSE(driver->Sees("BreadStationGuide"));
  EXPECT_TRUE(UIController::instance->CanBack);
}

// The first kitchen's next level can be its fourth again later, when its other levels have more stars; the guides
// belong to the first kitchen's own screen alone.
TEST_F(FirstUpgradesTest, TheGuidesStayInTheFirstKitchen) {
  Data().SetGold(2400);
  lab::PassLevelsUpTo({2, 1});
  const int levels = Data().RestaurantOf(1).LevelCount();
  // Level 4 and the last one get two stars and the others three, which makes level 4 the next to
  // play again. The check below confirms it.
  for (int level = 1; level <= levels; ++level) Data().SetLevelState(1, level, level == 4 || level == levels ? 2 : 3);
  ASSERT_EQ(Data().GetNextLevel(1), 4);
  lab::EnterQuietMenu(*driver);
  // The second kitchen is opened while the first one's state would call for guides. With 2400
  // gold, a lack of money cannot be what keeps them away.
  lab::OpenLevels(*driver, 2);
  Tap("StationsTab");
  EXPECT_FALSE(driver->Sees("BreadStationGuide"));
  EXPECT_FALSE(driver->Sees("PlateStationGuide"));
}

}  // namespace
}  // namespace pan
