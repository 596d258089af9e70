/*
 * Plays the two harvest events, orange and pumpkin, through a launched game and checks what they
 * show, pay and store. A typical test writes a harvest's stored values with Running, enters the
 * menu, lets the panel play its timed claim, then reads the panels, the player's rubies and items,
 * and the harvest's values again. Launching comes first, because Running and PumpkinInSeason work
 * on the data controllers' current instances. Stored values outlive a second launch, and the
 * quitting test relies on that.
 */
#include <fmt/format.h>

#include "core/rewards/reward_panel_controller.h"
#include "core/time/time_stamp.h"
#include "events/harvest/harvest_button.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/harvest/harvest_panel.h"
#include "play/play_prefs.h"
#include "shop/day_packs/day_packs.h"
#include "support/home_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

/// Inside the orange harvest's shipped season.
constexpr const char* kWinter = "2027-01-12T10:00:00+01:00";
/// What the first milestone gives besides rubies.
constexpr int kFirstItem = 102000;
/// From the panel's opening to the reward popup: the wait and the fill, the pause after it, the watering.
constexpr double kClaimTime = 2 + 0.5 + 2 + 4.5 + 1;

// Reads the instance on every call, so a test that launches again works on the current controller
// and not on a reference kept from before.
Harvest& Orange() { return *OrangeHarvestDataController::instance; }
Harvest& Pumpkin() { return *PumkinDataController::instance; }

class HarvestTest : public HomeTest {
 protected:
  // Every test starts from a plain launch in winter. A test that needs remote content calls
  // LaunchAt again with it.
  HarvestTest() { LaunchAt(); }

  void LaunchAt(const Remote& remote = {}) {
    // The clock has to be set before Launch, since the launch reads its options.
    options.clock = kWinter;
    Launch(remote);
  }

  /// Introduced, with this many points and milestones claimed and a day of the period left.
  static void Running(Harvest& harvest, int points, int claimed) {
    // All six values are written together, so a loop can call this again and start its next case
    // from a known state, whatever the last claim left behind.
    harvest.hasShow.Set(Harvest::kRunning);
    harvest.hash.Set(static_cast<float>(TimeStamp::LocalNow() + kSecondsPerDay));
    harvest.points.Set(points);
    harvest.claimReward.Set(claimed);
    harvest.lives.Set(Harvest::kLives);
    harvest.firstTutorial.Set(Harvest::kTutorialDone);
  }

  /// The pumpkin on in the same days as the orange.
  static void PumpkinInSeason() {
    // Only the dates are copied. The orange's settings must already hold its season, so this
    // follows a launch.
    Pumpkin().settings.dayStart = Orange().settings.dayStart;
    Pumpkin().settings.dayEnd = Orange().settings.dayEnd;
  }

  static bool IsRewarding() { return Menu().isRewarding; }

  // As a member it is built before the constructor's body runs, so it already exists during the
  // first launch.
  const TestLog log;
};

TEST_F(HarvestTest, TheIntroComesBetweenTheSpringAndTheEarlySummerHolidaysAndItsTapStartsTheEvent) {
  // Passed to fmt as an argument, so its single braces are copied as they are; only the outer
  // template has to double its own. Both holidays get the same dates and level, which leaves their
  // order to the menu.
  const std::string open =
      R"({"eventPack": true, "timeStart": "2027/1/1", "timeEnd": "2027/2/1", "chapter": 1, "level": 8})";
  LaunchAt({{"event_data", fmt::format(R"({{"earthday": {0}, "motherday": {0}}})", open)}});
  Win({1, 14});
  Scenes::Get().Load("MainMenu");
  driver->Until("EarthDayPackPanel", 20);
  driver->Wait(kSettled);
  EXPECT_FALSE(driver->Sees("OrangeHarvestTutorial")) << "the spring holidays go first";
  Back();

  driver->Until("OrangeHarvestTutorial/Spot", 5);
  // 172800 s is two days. The tolerance of 64 s covers the rounding of an end that is stored as a
  // float.
  EXPECT_NEAR(Orange().hash.Get(), TimeStamp::LocalNow() + 172800, 64) << "the intro starts the player's period";
  EXPECT_EQ(Orange().hasShow.Get(), Harvest::kNotIntroduced) << "only the tap introduces";
  Tap("OrangeHarvestTutorial/Spot");
  driver->Until("OrangeHarvestPanel", 5);
  driver->Wait(kSettled);
  EXPECT_EQ(Orange().hasShow.Get(), Harvest::kRunning);
  EXPECT_EQ(Orange().lives.Get(), Harvest::kLives);
  EXPECT_TRUE(driver->Sees("OrangeHarvestPanel/Body/FirstPlay0")) << "the first opening walks the player through";
  Tap("FirstPlay0/Card/Ok");
  Tap("FirstPlay1/Card/Ok");
  EXPECT_EQ(Orange().firstTutorial.Get(), Harvest::kTutorialDone);

  // Closing the harvest lets the visit go on, and the second holiday's panel follows. The order
  // checked is Earth Day, harvest intro, Mother's Day.
  Back();
  driver->Until("MotherDayPackPanel", 5);
  Back();
  EXPECT_TRUE(driver->Sees("OrangeHarvestButton"));
  EXPECT_FALSE(driver->Sees("OrangeHarvestIntro"));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(HarvestTest, EachMilestonePaysOnceThroughTheRewardPopupAndTheLastEndsTheEvent) {
  // The ruby range is half open: rubyMin may be paid, rubyMax may not. For the first milestone 3,
  // 4 or 5 rubies pass and 6 fails.
  struct Case {
    int points;
    int claimed;
    int rubyMin;
    int rubyMax;
  };
  // The shipped milestones: 4, 8 and 16 points.
  const Case cases[] = {{4, 0, 3, 6}, {9, 1, 6, 11}, {16, 2, 12, 21}};
  // Played once for all three cases; inside the loop only the stored values change and the menu is
  // entered again.
  ShowMapAfter({2, 6});
  for (const Case& c : cases) {
    Running(Orange(), c.points, c.claimed);
    const int rubies = Data().Ruby();
    const int items = Data().GetItemQuantity(kFirstItem);
    lab::EnterQuietMenu(*driver);
    ASSERT_TRUE(driver->Sees("OrangeHarvestPanel")) << c.points;
    driver->Wait(kClaimTime);
    ASSERT_TRUE(RewardPanelController::instance->IsShowingPanel()) << c.points;
    EXPECT_FALSE(driver->Sees("OrangeHarvestPanel"));
    Tap("Claim");
    // The count goes from 0 to 1 and from 1 to 2, but the last claim takes it from 2 to 4, one
    // step more than the milestones paid.
    EXPECT_EQ(Orange().claimReward.Get(), c.claimed + 1 + (c.claimed == 2 ? 1 : 0)) << c.points;
    EXPECT_GE(Data().Ruby() - rubies, c.rubyMin) << c.points;
    EXPECT_LT(Data().Ruby() - rubies, c.rubyMax) << c.points;
    EXPECT_EQ(Data().GetItemQuantity(kFirstItem), items + (c.claimed == 0 ? 1 : 0)) << c.points;

    // Back in the menu, the milestone is not paid again.
    driver->Wait(1);
    // The last case is left out because its claim brings the panel back to show the finished
    // grove, which is checked after the loop.
    if (c.claimed < 2) {
      EXPECT_FALSE(driver->Sees("OrangeHarvestPanel")) << c.points;
      lab::EnterQuietMenu(*driver);
      EXPECT_FALSE(RewardPanelController::instance->IsShowingPanel()) << c.points;
    }
  }
  // The third claim ends the event, and the panel shows the grove complete once more.
  EXPECT_EQ(Orange().doneEvent.Get(), 1);
  EXPECT_EQ(Orange().hasShow.Get(), Harvest::kFinished);
  EXPECT_TRUE(driver->Sees("OrangeHarvestPanel"));
  EXPECT_FALSE(driver->Sees("OrangeHarvestPanel/Body/Go"));
  Back();
  lab::EnterQuietMenu(*driver);
  EXPECT_FALSE(driver->Sees("OrangeHarvestButton"));
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The popup pays as the game quits; the milestone is recorded in the same save, so the next launch neither offers nor
// pays it again.
TEST_F(HarvestTest, QuittingWithTheRewardOpenClaimsTheMilestoneOnce) {
  // Holds a function and not a reference to the harvest, because the case launches the game again
  // halfway through and has to look the instance up afresh.
  struct Case {
    const char* name;
    Harvest& (*harvest)();
    const char* panel;
    int firstItem;
  };
  const Case cases[] = {{"orange", Orange, "OrangeHarvestPanel", kFirstItem},
                        {"pumpkin", Pumpkin, "PumkinPanel", ItemId::kPudding}};
  for (const Case& c : cases) {
    ShowMapAfter({2, 6});
    PumpkinInSeason();
    // Four points reach the first milestone and none is claimed yet, so entering the menu starts a
    // claim.
    Running(c.harvest(), 4, 0);
    const int rubies = Data().Ruby();
    const int items = Data().GetItemQuantity(c.firstItem);
    lab::EnterQuietMenu(*driver);
    ASSERT_TRUE(driver->Sees(c.panel)) << c.name;
    driver->Until([] { return RewardPanelController::instance->IsShowingPanel(); }, kClaimTime);
    ASSERT_TRUE(RewardPanelController::instance->IsShowingPanel()) << c.name;

    // Launching over the open popup stands for the quit: nobody taps Claim, so whatever was paid
    // was paid on the way out.
    LaunchAt();
    EXPECT_EQ(c.harvest().claimReward.Get(), 1) << c.name;
    // Measured after the relaunch and kept, because the amount varies. The check after the next
    // full claim time compares against this same number.
    const int paid = Data().Ruby() - rubies;
    EXPECT_GE(paid, 3) << c.name;
    EXPECT_EQ(Data().GetItemQuantity(c.firstItem), items + 1) << c.name;
    lab::EnterQuietMenu(*driver);
    driver->Wait(kClaimTime);
    EXPECT_FALSE(RewardPanelController::instance->IsShowingPanel()) << c.name;
    EXPECT_EQ(Data().Ruby() - rubies, paid) << c.name;
    // Stored values carry over to the next case, so the harvest is closed here to keep its panel
    // out of the other one's menu.
    c.harvest().hasShow.Set(Harvest::kFinished);
  }
}

TEST_F(HarvestTest, PointsBeyondTheBarStillFillItAndClaim) {
  ShowMapAfter({2, 6});
  // The last milestone stands at 16, so 21 points lie five beyond the end of the bar. A fill that
  // waited to equal the points would not finish.
  Running(Orange(), 21, 2);
  lab::EnterQuietMenu(*driver);
  driver->Wait(kClaimTime);
  EXPECT_TRUE(RewardPanelController::instance->IsShowingPanel()) << "the fill reached the end of the bar";
  EXPECT_FALSE(IsRewarding());
}

TEST_F(HarvestTest, AClaimKeepsThePanelFromTheBackKeyAndAnExpiryMidClaimFreesTheMenu) {
  ShowMapAfter({2, 6});
  Running(Orange(), 4, 0);
  lab::EnterQuietMenu(*driver);
  // The panel waits 2 s before it fills, so 2.5 s lands half a second into the fill.
  driver->Wait(2.5);
  ASSERT_TRUE(IsRewarding()) << "the fill has begun";
  driver->Back();
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Sees("OrangeHarvestPanel")) << "the back key waits for the claim";
  driver->Wait(kClaimTime);
  ASSERT_TRUE(RewardPanelController::instance->IsShowingPanel());
  Tap("Claim");
  EXPECT_EQ(Orange().claimReward.Get(), 1);

  // The period runs out while the next claim is under way: the panel goes once, paying nothing.
  Running(Orange(), 8, 1);
  lab::EnterQuietMenu(*driver);
  driver->Wait(2.5);
  ASSERT_TRUE(IsRewarding());
  // The stored end is a float, a minute off at most.
  driver->Skip(kSecondsPerDay + 120);
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("OrangeHarvestPanel"));
  EXPECT_FALSE(IsRewarding()) << "the menu's popups must not wait for good";
  // A whole claim time more shows that the reward was dropped and not merely late.
  driver->Wait(kClaimTime);
  EXPECT_FALSE(RewardPanelController::instance->IsShowingPanel());
  EXPECT_EQ(Orange().claimReward.Get(), 1);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(HarvestTest, ContentThatLacksItsMilestonesOrItsLevelKeepsTheEventOff) {
  // The first has an empty milestone list, the second has all three milestones but a level that is
  // no level, and the third has only two milestones.
  const std::string kinds[] = {
      R"({"active":true, "dayStart":"2027/1/1", "dayEnd":"2027/2/1", "ItemOrangeHarvest":[]})",
      R"({"active":true, "level":"soon", "dayStart":"2027/1/1", "dayEnd":"2027/2/1",
          "ItemOrangeHarvest":[{"levelCount":4}, {"levelCount":8}, {"levelCount":16}]})",
      R"({"active":true, "dayStart":"2027/1/1", "dayEnd":"2027/2/1",
          "ItemOrangeHarvest":[{"levelCount":4}, {"levelCount":8}]})",
  };
  for (const std::string& content : kinds) {
    LaunchAt({{"item_orange_harvest_datas", content}});
    // The stored values say that the event is running with a milestone reached, so only the
    // content can keep the button and panel away.
    Running(Orange(), 5, 0);
    Win({2, 6});
    Scenes::Get().Load("MainMenu");
    driver->Wait(6);
    EXPECT_FALSE(driver->Sees("OrangeHarvestButton")) << content;
    EXPECT_FALSE(driver->Sees("OrangeHarvestPanel")) << content;
    EXPECT_FALSE(driver->Sees("OrangeHarvestTutorial")) << content;
    // The same content is tried again from the other side: with the event not yet introduced, the
    // menu must not offer the intro either.
    Orange().hasShow.Set(Harvest::kNotIntroduced);
    Menu().DisplayMenuPanel();
    driver->Wait(2);
    EXPECT_FALSE(driver->Sees("OrangeHarvestTutorial")) << content;
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(HarvestTest, ThePumpkinLetsTheIceCreamLessonGoFirstAndCountsDownInHours) {
  ShowMapAfter({2, 6});
  PumpkinInSeason();
  Running(Pumpkin(), 4, 0);
  // 26 hours is more than a day, so a text with days would read differently. The extra 125 s
  // absorb the float's rounding and the time spent entering the menu, keeping the hour at 26 and
  // the minutes below ten.
  Pumpkin().hash.Set(static_cast<float>(TimeStamp::LocalNow() + 26 * kSecondsPerHour + 125));
  prefs::kIsIceTut.Set(1);
  lab::EnterQuietMenu(*driver);
  EXPECT_FALSE(driver->Sees("PumkinPanel"));
  EXPECT_TRUE(TextOf("PumkinButton/Countdown").starts_with(" 26h 0")) << TextOf("PumkinButton/Countdown");

  prefs::kIsIceTut.Set(0);
  lab::EnterQuietMenu(*driver);
  EXPECT_TRUE(driver->Sees("PumkinPanel"));
}

// A claim opened among the visit's first popups lets them go on only once its reward has been taken, so that the next
// one does not open beneath the reward.
TEST_F(HarvestTest, ThePumpkinsClaimHandsTheVisitOnOnlyOnceItsRewardIsTaken) {
  ShowMapAfter({2, 6});
  PumpkinInSeason();
  Running(Pumpkin(), 4, 0);
  // Puts the visit back at the start of its popups, so the claim opened by the direct call below
  // is the first of them.
  Data().SetStateGame(PlayStateScene::mainHome);
  Data().countShowPopupMainHome = 0;
  FindComponent<PumkinEventController>()->CheckClaimRewardPreCountLevel();
  driver->Until([] { return RewardPanelController::instance->IsShowingPanel(); }, kClaimTime);
  driver->Wait(1);
  // ElementsAre demands exactly this one panel, so a next popup already open beneath the reward
  // would fail here.
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("RewardPopup"));
  Tap("Claim");
  driver->Wait(1);
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DailyRewardPanel")) << "the visit goes on";
  EXPECT_EQ(Pumpkin().claimReward.Get(), 1);
}

TEST_F(HarvestTest, TheEndOfThePeriodEndsTheEventAndTakesThePointsAway) {
  ShowMapAfter({2, 6});
  // Three points stay below the first milestone of 4, so no claim gets in the way of the button.
  Running(Orange(), 3, 0);
  lab::EnterQuietMenu(*driver);
  EXPECT_TRUE(driver->Sees("OrangeHarvestButton"));
  // Running left one day; the extra minute covers the rounding of the stored end.
  driver->Skip(kSecondsPerDay + 60);
  lab::EnterQuietMenu(*driver);
  EXPECT_EQ(Orange().doneEvent.Get(), 1);
  EXPECT_EQ(Orange().points.Get(), 0);
  EXPECT_FALSE(driver->Sees("OrangeHarvestButton"));
}

}  // namespace
}  // namespace pan
