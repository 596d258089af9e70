/*
 * Plays levels to a win or a loss and checks what the end panels show, save and charge. Win and
 * Lose bring a test to its panel, and then taps, the back key, Kill or Launch end it in the
 * different ways a player might. Earnings first wait in levelEarnings and have reached the gold
 * and ruby balances by the time the menu is entered, so tests of the balances go through the menu
 * before they compare.
 */
#include "core/player/event_data_controller.h"
#include "engine/render/label.h"
#include "events/harvest/harvest_data_controllers.h"
#include "lab/menu_visit.h"
#include "menu/map/chest_progress.h"
#include "play/panels/level_panel_test.h"
#include "play/play_prefs.h"
#include "services/ads/ads_data.h"
#include "services/record_file.h"

namespace pan {
namespace {

class WinPanelTest : public LevelPanelTest {
 protected:
  // Completes the level by calling its own handler instead of serving dishes. It returns as soon
  // as the panel is there, before the star is recorded, so a caller that needs the saved result
  // has to wait for it. An argument replaces the default plan whole: Win({.id = {1, 2}}) does not
  // keep the gold goal of 50.
  void Win(const Plan& plan = {.goal = StageGoal::Gold, .objective = 50}) {
    Play(plan);
    // These hearts are the 4 likes that the first test expects on the certificate.
    Level().totalHeart = 4;
    Level().OnClickCompleteLevel();
    driver->Until("WinPanel");
  }
};

TEST_F(WinPanelTest, RecordsOneStarAndItsKeyHoweverItIsLeft) {
  Win({.id = {1, 1}});
  EXPECT_EQ(Data().GetLevelState(1, 1), 0);
  driver->Until("Continue");
  driver->Wait(1);
  EXPECT_EQ(Data().GetLevelState(1, 1), 1);
  EXPECT_EQ(prefs::kLevelGetKey.Get(), "1_1");
  EXPECT_EQ(Data().gameData.GetCertificateDataAtRes(1).like, 4);
  EXPECT_EQ(Data().gameData.profileDatas.totalWin, 1);
  EXPECT_FALSE(driver->Sees("Double"));
  TapTwice("Continue");
  driver->Until("MainMenu");
  EXPECT_EQ(Data().GetLevelState(1, 1), 1);

  Win({.id = {1, 2}});
  // Neither this exit nor the relaunch below waits for Continue, so the star must be kept even
  // when the panel is left early.
  driver->Back();
  driver->Until("MainMenu");
  EXPECT_EQ(Data().GetLevelState(1, 2), 1);

  Win({.id = {1, 3}});
  Launch();
  EXPECT_EQ(Data().GetLevelState(1, 3), 1);
}

TEST_F(WinPanelTest, TheEarningsAreSavedWithTheStarAndCreditedOnceHoweverTheGameEnds) {
  const std::vector<std::pair<std::string_view, std::function<void()>>> endings{
      {"continue", [&] { driver->TapWhenReady("Continue"); }},
      {"kill", [&] { Kill(); }},
      {"quit", [&] { Launch(); }},
  };
  int level = 0;
  for (const auto& [ending, end] : endings) {
    SCOPED_TRACE(ending);
    Data().SetGold(100);
    Data().SetRuby(10);
    // Each ending gets a level of its own, so the wait for state 1 below cannot be met by a star
    // from an earlier round.
    Win({.id = {1, ++level}, .goal = StageGoal::Gold, .objective = 50});
    // Read before the ending runs, while the level that collected them is still there, to serve as
    // the expected gain.
    const int gold = LevelDataController::instance->collectedGold;
    const int ruby = LevelDataController::instance->collectedRuby;
    ASSERT_GT(gold, 0);
    ASSERT_GT(ruby, 0);
    // The ending follows as soon as the star is seen, which leaves no extra time for earnings
    // saved later than the star.
    driver->Until([&] { return Data().GetLevelState(1, level) == 1; });

    end();
    lab::EnterMenu(*driver);
    EXPECT_EQ(Data().Gold(), 100 + gold);
    EXPECT_EQ(Data().Ruby(), 10 + ruby);
    EXPECT_EQ(Data().GetLevelState(1, level), 1);
    // A second launch would show any earnings that were still pending after the first credit.
    Launch();
    lab::EnterMenu(*driver);
    EXPECT_EQ(Data().Gold(), 100 + gold) << "once";
    EXPECT_EQ(Data().Ruby(), 10 + ruby);
  }
}

TEST_F(WinPanelTest, FeedsThePiggyBankOnceAndOpensItsWindowWhenFull) {
  PassLevels(1, 5);
  Win();
  driver->Until("Continue");
  driver->Wait(1);
  EXPECT_GE(Data().PbRuby(), 23);
  EXPECT_LE(Data().PbRuby(), 26);
  EXPECT_EQ(Data().gameData.pbTimeDuration, 0);

  // One short of 120, so a gain like the 23 or more above would overshoot. The bank must stop at
  // exactly 120, and filling it must also set the duration and clear the flag set below.
  Data().SetPbRuby(119);
  prefs::kOpenFullPiggy.Set(1);
  Win();
  driver->Back();
  driver->Step(2);
  EXPECT_EQ(Data().PbRuby(), 120);
  EXPECT_EQ(Data().gameData.pbTimeDuration, 7200);
  EXPECT_EQ(prefs::kOpenFullPiggy.Get(), 0);
}

TEST_F(WinPanelTest, AVideoDoublesTheGoldWithItsComboBonusBeforeTheStarIsRecordedOrAfter) {
  PassLevels(1, 3);
  for (const bool afterStar : {false, true}) {
    SCOPED_TRACE(afterStar);
    // Clears the 120 credited in the previous round, so that both rounds expect the same total.
    Data().SetGold(0);
    Script::Get().ad = AdOutcome::Complete;
    Play({.goal = StageGoal::Gold, .objective = 50});
    Level().comboGold = 10;
    Level().OnClickCompleteLevel();
    // One round taps Double as soon as it can be tapped, the other only after the plain earnings
    // have been stored. Both must end at 2 * (50 + 10) = 120.
    if (afterStar) driver->Until([] { return Data().gameData.levelEarnings.gold > 0; });
    driver->TapWhenReady("Double");
    driver->Wait(4);
    EXPECT_TRUE(driver->Sees("120"));
    EXPECT_FALSE(driver->Sees("Double"));
    // After the kill the amount can only come from what was saved, not from what the panel
    // displayed.
    Kill();
    lab::EnterMenu(*driver);
    EXPECT_EQ(Data().Gold(), 120);
  }
}

// The buttons show as the earnings count up, perhaps under fingers still tapping at the kitchen: the video starts
// only for a tap that comes once they have shown.
TEST_F(WinPanelTest, ItsButtonsTakeNoTapAsTheyShow) {
  PassLevels(1, 3);
  Script::Get().ad = AdOutcome::Complete;
  Win();
  // Waits for the button to exist, not for it to be ready, because the taps below have to arrive
  // too early.
  driver->Until([] { return static_cast<bool>(FindNode("Buttons/Double")); });
  const Vec2 point = FindNode("Buttons/Double")->Require<Button>().WorldArea().Centre();
  for (int tap = 0; tap < 6; ++tap) driver->TapAt(point);
  driver->Wait(4);
  EXPECT_TRUE(driver->Sees("Double")) << "no video has started";
  // The same point now works, which shows that the earlier taps failed for their timing and not
  // for their position.
  driver->TapAt(point);
  driver->Wait(4);
  EXPECT_FALSE(driver->Sees("Double"));
}

// A run of three pays a bonus without making a combo of five: the badge names the gold, the counter what it counts.
TEST_F(WinPanelTest, TheComboBonusEachCounterAndTheBookSayWhatTheyShow) {
  PassLevels(1, 3);
  Play({.goal = StageGoal::Gold, .objective = 50});
  Level().comboGold = 5;
  Level().OnClickCompleteLevel();
  driver->Until("WinPanel");
  driver->Wait(4);
  for (const char* words : {"Combo bonus", "+5", "Combos of 5", "Hearts", "Dishes served", "Chef Certificate"}) {
    EXPECT_TRUE(driver->Sees(words)) << words;
  }
  EXPECT_EQ(FindNode("Combos/Text")->Require<Label>().PlainText(), "0");
}

// The doubled gold is saved before the video is counted as watched: a kill between the two writes never spends a video
// on nothing.
TEST_F(WinPanelTest, AVideoIsNeverCountedWithoutItsDoubledGold) {
  PassLevels(1, 3);
  Data().SetGold(0);
  Script::Get().ad = AdOutcome::Complete;
  Play({.goal = StageGoal::Gold, .objective = 50});
  Level().OnClickCompleteLevel();
  driver->Until([] { return Data().gameData.levelEarnings.gold > 0; });
  // Copied before the video, since levelEarnings itself changes and the copy is the baseline for
  // both possible outcomes.
  const int earned = Data().gameData.levelEarnings.gold;
  KillBeforeWriting("data.dat", [&] {
    driver->TapWhenReady("Double");
    driver->Until([&] { return Data().gameData.levelEarnings.gold > earned; });
  });
  // The video count lives in a file apart from data.dat, so a kill can fall between the two
  // writes. Either result passes if the two agree: counted with twice the gold, or not counted
  // with the plain gold.
  const bool counted = LoadRecordFile<AdsDataCollection>("ads_data.dat")->GetAdsDataByName("x2Win").adsCount > 0;
  EXPECT_EQ(Data().gameData.levelEarnings.gold, counted ? 2 * earned : earned);
}

// A second quick tap lands where the first did: the buttons grow or pulse in place, but never move.
TEST_F(WinPanelTest, ItsButtonsStayWhereTheyWereWhenTheyFirstTookTaps) {
  PassLevels(1, 3);
  Win();
  // Looks the buttons up afresh on each call, so that every frame is measured by where they are
  // then.
  const auto centres = [&] {
    std::map<std::string, Vec2> found;
    for (const lab::Sight& target : driver->Targets()) {
      for (const char* name : {"Buttons/Continue", "Buttons/Double"}) {
        if (target.path.ends_with(name)) found[name] = target.rect.Centre();
      }
    }
    return found;
  };
  driver->Until([&] { return !centres().empty(); });
  const auto first = centres();
  // Both buttons must be in the first reading, since first.at(name) below throws for a name that
  // is missing from it.
  ASSERT_EQ(first.size(), 2);
  for (int frame = 0; frame < 60; ++frame, driver->Step()) {
    for (const auto& [name, centre] : centres()) {
      EXPECT_LT(Distance(centre, first.at(name)), 1.0F) << name << " at frame " << frame;
    }
  }
}

TEST_F(WinPanelTest, AnEventWinGoesToTheEventSaveAlone) {
  // The attribute makes this an event level, so its star belongs to the event controller, while
  // the main save and the last level key stay untouched.
  Win({.id = {51, 2}, .attributes = R"(event="true")", .contents = R"(<Edit name="Dishes" isEvent="false"/>)"});
  driver->Until("Continue");
  EXPECT_FALSE(driver->Sees("Certificate"));
  EXPECT_EQ(EventDataController::instance->GetLevelState(51, 2), 1);
  EXPECT_EQ(Data().GetLevelState(51, 2), 0);
  EXPECT_EQ(LevelDataController::instance->lastestPassedLevel->chapter, 51);
  EXPECT_FALSE(prefs::kLevelGetKey.Has());
}

TEST_F(WinPanelTest, TheHarvestBarGainsThisWinAndIsSkippedAfterTheLastMilestone) {
  Harvest& harvest = StartHarvest(3);
  harvest.claimReward.Set(1);
  // With one milestone claimed, 5 points are 4 for that milestone and 1 towards the next, shown as
  // 1/4. The win adds one point and the bar moves to 2/4.
  harvest.points.Set(5);
  Win();
  driver->Until("1/4", 0.5);
  driver->Until("2/4", 2);

  // With every milestone claimed there is nothing left to fill, so the panel keeps its orange part
  // but leaves out the bar.
  harvest.claimReward.Set(Harvest::kMilestones);
  Win();
  driver->Wait(2);
  EXPECT_TRUE(driver->Sees("Orange"));
  EXPECT_FALSE(driver->Sees("Orange/Bar"));
}

class LosePanelTest : public LevelPanelTest {
 protected:
  void Lose() {
    Play({.limitType = StageLimit::Seconds, .limit = 1});
    AwaitLoss();
  }
  // Kept apart from Lose so that a test can start a plan of its own, such as an event level, and
  // still reach the lose panel.
  void AwaitLoss() {
    // Marks the continue items as used up before the time runs out. Otherwise an offer to go on
    // would come before the lose panel.
    Level().itemUsed = GameController::kMaxContinueItems;
    driver->Until("Replay");
  }
};

TEST_F(LosePanelTest, ReplayCostsOneEnergyAndWithoutAnyOffersARefill) {
  Lose();
  Data().SetEnergy(0);
  driver->TapWhenReady("Replay");
  driver->Until("EnergyPanel");
  driver->Back();
  driver->Wait(1);

  Data().SetEnergy(2);
  // Two clicks in one frame with 2 energy must leave 1, as only one replay is paid for.
  TapTwice("Replay");
  driver->Until("Restaurant1");
  EXPECT_EQ(Data().Energy(), 1);
}

TEST_F(LosePanelTest, AnInterstitialComesBeforeEitherWayOutButNotBeforeAnEventReplay) {
  options.settings = folder.path / "settings.json";
  ReplaceFile(options.settings, R"({"ads": {"interstitials": true}})");
  // The settings file has to be written before this launch for the interstitials to be on, and the
  // zero conditions let one show straight away.
  Launch({{"player_classify_data", R"({"adsFullConditions": [{"PauseCount": 0, "WinCount": 0, "TimeCheck": 0}]})"}});
  for (const auto& [button, scene] : {std::pair{"Replay", "Restaurant1"}, std::pair{"Upgrade", "MainMenu"}}) {
    Lose();
    driver->TapWhenReady(button);
    driver->Wait(2);
    // The level is still the ended one while the advert is up; the next scene comes only after
    // Finish.
    EXPECT_TRUE(Level().isEndGame) << button;
    driver->TapWhenReady("Finish");
    driver->Until(scene);
  }

  Play({.id = {51, 1},
        .limitType = StageLimit::Seconds,
        .limit = 1,
        .attributes = R"(event="true")",
        .contents = R"(<Edit name="Dishes" isEvent="false"/>)"});
  AwaitLoss();
  EventDataController::instance->currentChapter = 51;
  Data().SetEnergy(1);
  driver->TapWhenReady("Replay");
  // Nothing taps Finish here, so an interstitial would hold the scene back past the limit.
  driver->Until("Restaurant51", 2);
  EXPECT_EQ(Data().Energy(), 0);
}

TEST_F(LosePanelTest, LeavingWithoutALifeFallsBackToTheLastMilestone) {
  Harvest& harvest = StartHarvest(1);
  harvest.claimReward.Set(1);
  // 6 points with one milestone claimed show as 2/4. Losing the last life drops the bar to 0/4,
  // and after leaving, the points stand at 4, the claimed milestone, with the lives refilled.
  harvest.points.Set(6);
  Lose();
  EXPECT_TRUE(driver->Sees("2/4"));
  driver->Until("0/4", 5);
  EXPECT_EQ(harvest.lives.Get(), 0);
  driver->Back();
  driver->Step(2);
  EXPECT_EQ(harvest.points.Get(), 4);
  EXPECT_EQ(harvest.lives.Get(), Harvest::kLives);
  driver->Until("MainMenu");
}

}  // namespace
}  // namespace pan
