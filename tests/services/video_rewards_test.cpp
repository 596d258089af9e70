/*
 * Covers two ways in which a watched video pays: the track, which gives one cell for each finished
 * video and then cools down, and the free ruby and coin panels, which give a single reward. The
 * tests script the ad's outcome, tap Watch, claim in the reward popup and compare the balance with
 * the one before. Progress, counters and cooldown outlive a panel, so some tests read the
 * preferences directly or move the clock.
 */
#include "core/panels/ui_controller.h"
#include "engine/scene/scenes.h"
#include "lab/menu_visit.h"
#include "services/rewards/free_reward_panels.h"
#include "services/rewards/video_cooldown.h"
#include "services_test.h"

namespace pan {
namespace {

using VideoTrackMenuTest = ServicesTest;

TEST_F(VideoTrackMenuTest, TheMenuOffersTheTrackOnceLevelThreeIsPassed) {
  Launch();
  for (const LevelId last : {LevelId{1, 2}, LevelId{1, 3}}) {
    lab::PassLevelsUpTo(last);
    lab::EnterQuietMenu(*driver);
    EXPECT_EQ(driver->CanTap("FreeVideoButton"), last.level == 3) << last.ToString();
  }
  driver->Tap("FreeVideoButton");
  driver->Wait(1);
  EXPECT_EQ(driver->Panels(), std::vector<std::string>{"VideoTrackPanel"});
  EXPECT_TRUE(driver->CanTap("Watch"));
}

class VideoRewardsTest : public ServicesTest {
 protected:
  VideoRewardsTest() {
    Launch();
    ShowButtons();
  }

  // Needed again after each launch, which starts with a new canvas. The track's button needs level
  // 1-3 passed, and Claim needs a RewardPanel in the scene.
  void ShowButtons() {
    Data().SetLevelState(1, 3, 1);
    Template("RewardPanel").Instantiate(*canvas);
    Template("FreeVideoButton").Instantiate(*canvas);
    driver->Step();
  }

  static DataController& Data() { return *DataController::instance; }

  void Watch(AdOutcome outcome) {
    Script::Get().ad = outcome;
    // Waits until Watch can be tapped, which also sits out a running cooldown.
    driver->TapWhenReady("Watch");
    driver->Wait(1);
  }
  /// The back key claims too, but only the menu listens to it.
  void Claim() {
    ASSERT_TRUE(RewardPanelController::instance->IsShowingPanel());
    RewardPanelController::instance->OnClickClaim();
    driver->Wait(3);
  }
};

TEST_F(VideoRewardsTest, TheTrackPaysOneCellForEachFinishedVideoAndThenCoolsDown) {
  Data().adsRewardData.AdsReward = {{RewardId::kRuby, 7}, {RewardId::kUnlimitedAutoServe, 5}};
  const int rubies = Data().Ruby();
  const int gold = Data().Gold();
  driver->Tap("FreeVideoButton");
  // None of these outcomes pays or uses up the cell, and Watch has to come back after each one for
  // the next try.
  for (const AdOutcome outcome : {AdOutcome::Skip, AdOutcome::Fail, AdOutcome::None}) Watch(outcome);
  EXPECT_FALSE(RewardPanelController::instance->IsShowingPanel());
  Watch(AdOutcome::Complete);
  Claim();
  EXPECT_EQ(Data().Ruby(), rubies + 7);
  EXPECT_FALSE(driver->Sees("Dot"));

  driver->Tap("FreeVideoButton");
  driver->Wait(1);
  EXPECT_TRUE(driver->Sees("TimeLeft"));
  EXPECT_FALSE(driver->CanTap("Watch"));
  Watch(AdOutcome::Complete);
  Claim();
  // The second cell pays 100 gold and ignores its own amount of 5.
  EXPECT_EQ(Data().Gold(), gold + 100) << "an id that the track does not know";
  EXPECT_EQ(UIController::instance->StackLenght(), 0);
  driver->Until("Dot", 31);
}

TEST_F(VideoRewardsTest, TheTrackGoesRoundItsPagesAndStartsOverEachDay) {
  const IntPref page("ads_reward_progress");
  const IntPref paid("received_ads_progress");
  std::vector<int> pages;
  for (int video = 1; video <= 26; ++video) {
    driver->Skip(60);
    driver->Tap("FreeVideoButton");
    Watch(AdOutcome::Complete);
    Claim();
    // The paid count falls back to zero when a page is complete, and the page number has then
    // moved on. Page 4 is followed by page 1: page 0 belongs to the start and is not part of the
    // round.
    if (paid.Get() == 0) pages.push_back(page.Get());
  }
  EXPECT_THAT(pages, ElementsAre(1, 2, 3, 4, 1));

  driver->Skip(24 * 3600);
  driver->Tap("FreeVideoButton");
  // The round stopped on page 1, so a sum of zero shows that opening the track on a new day has
  // reset it.
  EXPECT_EQ(page.Get() + paid.Get(), 0);
}

TEST_F(VideoRewardsTest, TheCooldownLosesNoFractionsAndSurvivesAClockSetBack) {
  StartVideoCooldown(300);
  // 200 steps of 0.75 seconds make 150, which leaves 150 of the 300. If each refresh dropped its
  // fraction, nothing would be taken off at all.
  for (int pass = 0; pass < 200; ++pass) {
    driver->Skip(0.75);
    RefreshVideoCooldown();
  }
  EXPECT_EQ(RefreshVideoCooldown(), 150);
  // A clock set back must not lengthen the wait, and the count goes on from the new time: it ends
  // 150 seconds later, though the clock is still 4850 seconds behind where it was.
  driver->Skip(-5000);
  EXPECT_EQ(RefreshVideoCooldown(), 150);
  driver->Skip(150);
  EXPECT_EQ(RefreshVideoCooldown(), 0);
}

TEST_F(VideoRewardsTest, AFreePanelGivesOneTryAndPaysOnTheReward) {
  Template("FreeRubyPanel").Instantiate<FreeRubyPanelController>(*canvas)->Init();
  Watch(AdOutcome::Skip);
  // A skipped video uses up the panel's one try, unlike on the track.
  EXPECT_FALSE(driver->CanTap("Watch"));
  driver->Tap("Close");
  driver->Wait(1);

  const int gold = Data().Gold();
  Template("FreeCoinPanel").Instantiate<FreeCoinPanelController>(*canvas)->Init(250);
  Watch(AdOutcome::Complete);
  Claim();
  EXPECT_EQ(Data().Gold(), gold + 250);
  EXPECT_EQ(IntPref("Free_Coin_Ads").Get(), 1);
  EXPECT_FALSE(IntPref("Free_Ruby_Ads").Has());
  EXPECT_FALSE(FindComponent<FreeRewardPanel>());
  EXPECT_EQ(UIController::instance->StackLenght(), 0);
}

// The video has been watched: a game that quits or is killed before the reward popup opens still pays it, and counts
// it as a video paid at once.
TEST_F(VideoRewardsTest, AFreePanelLeftAfterItsVideoStillPaysAndCountsIt) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "quit");
    const int gold = Data().Gold();
    const int videos = IntPref("Free_Coin_Ads").Get();
    const Ref<FreeCoinPanelController> panel = Template("FreeCoinPanel").Instantiate<FreeCoinPanelController>(*canvas);
    panel->Init(250);
    Script::Get().ad = AdOutcome::Complete;
    driver->TapWhenReady("Watch");
    // Stops in the gap where the panel has closed but the popup has not opened yet, which the next
    // line confirms.
    driver->Until([&] { return !panel->IsOpen(); }, 5);
    ASSERT_FALSE(RewardPanelController::instance->IsShowingPanel());

    if (killed) {
      // KillNow discards what the game writes while shutting down, so the reward must already be
      // on disk here. Launch lets the game quit in the normal way. Either way the gold is there
      // without a claim.
      KillNow();
    } else {
      Launch();
    }
    EXPECT_EQ(Data().Gold(), gold + 250);
    EXPECT_EQ(IntPref("Free_Coin_Ads").Get(), videos + 1);
    ShowButtons();
  }
}

}  // namespace
}  // namespace pan
