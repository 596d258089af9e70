/*
 * Takes a level from its goal popup through play to a win, a loss or a continue, and checks what
 * is stored afterwards. Open starts the level, Serve and the click handlers change its state, and
 * Finish runs it to its end. The outcome is then read from Level, the played level's data and the
 * saved prefs.
 */
#include "core/panels/ui_controller.h"
#include "events/harvest/harvest_data_controllers.h"
#include "play/play_prefs.h"
#include "support/level_test.h"
#include "support/listener.h"

namespace pan {
namespace {

using ::testing::ElementsAre;
using LevelLoop = LevelTest;

LevelDataController& Levels() { return *LevelDataController::instance; }

TEST_F(LevelLoop, TheGoalPopupHoldsTheGameAndItsTapsAndThenAnnouncesTheStart) {
  int starts = 0;
  const Listener listener(CookingMessageType::OnGameStart, [&](const Message&) { ++starts; });
  Open({.objective = 7, .rule = StageRule::NoThrow});
  driver->Wait(2);
  EXPECT_TRUE(driver->Sees("Serve 7 dishes"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(driver->CanTap("Pause"));
  // By 3.5 seconds the game runs, but the back key and the start message come later, by 4.3
  // seconds.
  driver->Wait(1.5);
  EXPECT_TRUE(Level().isPlaying);
  EXPECT_FALSE(UIController::instance->CanBack);
  EXPECT_EQ(starts, 0);
  driver->Wait(0.8);
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_EQ(starts, 1);
}

TEST_F(LevelLoop, ATutorialKeepsTheLoopAndTheBackKeyUntilItHandsOver) {
  // Six equal texts make the wave the same whichever one is picked.
  Open({.limit = 2, .waves = std::vector<std::string>(6, "1_2"), .attributes = R"(tutorial="true")", .contents = R"(
    <Edit name="Customers">
      <CustomerMia name="Guest" isTut="true" foodOrders="11200" seatTarget="#Seat2" exitTarget="#RightDoor" x="-1110"/>
    </Edit>)"});
  Serve(kTea);
  EXPECT_FALSE(Level().isPlaying);
  EXPECT_FALSE(UIController::instance->CanBack);

  Level().ManualStartGameLoop();
  EXPECT_TRUE(UIController::instance->CanBack);
  Serve(kToast);
  Finish();
  EXPECT_TRUE(Level().isGameWin);
  EXPECT_EQ(Level().totalServerCustomer, 2) << "the scripted customer stood in for the wave's last";
}

TEST_F(LevelLoop, AWinIsRecordedOnceTheLimitRunsOut) {
  Data().SetEnergy(2);
  Levels().AddItem(ItemId::kInstantCook);
  OrangeHarvestDataController::instance->hasShow.Set(Harvest::kRunning);
  Open({.id = {1, 9}, .objective = 2, .limitType = StageLimit::Seconds, .limit = 20, .waves = {"111"}});
  for (int dish = 0; dish < 3; ++dish) Serve();
  Level().DisplayActiveIcon();
  // Two dishes reach the goal, yet the level goes on to its 20 seconds, so the third dish still
  // pays: 3 x 5 plus 5 for the combo is 20 gold.
  Finish();

  EXPECT_NEAR(Level().playTime, 20, 0.05);
  EXPECT_EQ(Levels().playedLevelData->result, 1);
  EXPECT_THAT(Levels().playedLevelData->UsedBoosterList, ElementsAre(ItemId::kInstantCook));
  EXPECT_TRUE(Levels().items.empty());
  EXPECT_EQ(Levels().collectedGold, 3 * 5 + 5) << "five a dish, and the combo";
  EXPECT_EQ(Levels().collectedRuby, 2);
  EXPECT_EQ(Data().Energy(), 3);
  EXPECT_EQ(Data().gameData.GetCertificateDataAtRes(1).flashHand, 1) << "however often the icons are shown";
  EXPECT_EQ(OrangeHarvestDataController::instance->points.Get(), 1);
  EXPECT_EQ(prefs::kCanCollectPass.Get(), 1);
  EXPECT_EQ(prefs::kIsIceTut.Get(), 1);
}

TEST_F(LevelLoop, LossesAreCountedUntilTheStageIsWon) {
  // A stage with a rule reports a booster's id instead of its limit's number, even though nothing
  // is burned here.
  const struct {
    StageLimit limit;
    StageRule rule;
    int loseType;
  } cases[] = {
      {StageLimit::Seconds, StageRule::None, 3},
      {StageLimit::Customers, StageRule::None, 4},
      {StageLimit::Seconds, StageRule::NoBurn, ItemId::kAntiOvercook},
  };
  const IntPref attempts("1.61");
  for (const auto& [limit, rule, loseType] : cases) {
    Open({.limitType = limit, .rule = rule});
    Finish();
    EXPECT_EQ(Levels().playedLevelData->loseType, loseType);
    // The upgrade may be shown from the second loss on.
    EXPECT_EQ(prefs::kCanShowUpgrade.Get(), attempts.Get() > 1);
  }
  EXPECT_EQ(attempts.Get(), 3);
  EXPECT_FALSE(Levels().lastestPassedLevel);
  // Logging the first win removes the stored count instead of setting it to 0.
  Level().LogFirstWinQBX();
  EXPECT_FALSE(attempts.Has());
}

TEST_F(LevelLoop, ABrokenRuleLosesAStageWhoseGoalWasReachedUnlessATesterCheats) {
  for (const bool cheats : {false, true}) {
    Open({.limit = 5, .rule = StageRule::NoBurn});
    Serve();
    Level().OnFoodBurned(kToast);
    // The served dish meets the goal and the burned one breaks the rule; the tester's button
    // outweighs the broken rule.
    if (cheats) Level().OnClickCompleteLevel();
    Finish();
    EXPECT_EQ(Level().isGameWin, cheats);
  }
}

TEST_F(LevelLoop, ThreeContinuesAreTheMost) {
  Open({.limitType = StageLimit::Seconds, .limit = 2});
  for (int offer = 0; offer < 3; ++offer) {
    driver->Until([] { return Level().waiting; });
    Level().OnClickAddSeconds(3);
  }
  // Waiting for either outcome keeps a fourth offer from stalling the test: the next check would
  // fail instead. Play lasts 2 + 3 x 3 = 11 seconds.
  driver->Until([] { return Level().waiting || Level().isEndGame; });
  EXPECT_TRUE(Level().isEndGame);
  EXPECT_NEAR(Level().playTime, 2 + 3 * 3, 0.1);
}

TEST_F(LevelLoop, AStageWithoutALimitOrAnObjectiveStillRuns) {
  Open({.objective = 0, .limitType = StageLimit::None});
  Serve();
  driver->Wait(3);
  EXPECT_TRUE(driver->Sees("Reached"));
  EXPECT_TRUE(Level().isPlaying);
}

TEST_F(LevelLoop, APuddingHoldsPatienceAndTheClockAndAnIceCreamRefillsOneCustomer) {
  PassLevels(1, 14);
  // Adding the difference sets the stock to exactly 2 and 1, whatever the player started with.
  Data().AddItem(ItemId::kPudding, 2 - Data().GetItemQuantity(ItemId::kPudding));
  Data().AddItem(ItemId::kIceCream, 1 - Data().GetItemQuantity(ItemId::kIceCream));
  Open({.limitType = StageLimit::Seconds, .limit = 99});
  CustomerController& first = AwaitSeated();
  driver->Wait(1);
  driver->Tap("Pudding");
  const double clock = Level().playTime;
  // A tap while the first pudding still works spends nothing, which leaves 1 of the 2.
  driver->Tap("Pudding");
  driver->Wait(9);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), 1);
  EXPECT_EQ(Level().playTime, clock);
  for (const auto& customer : Seated()) EXPECT_EQ(customer->Patience(), 1) << "latecomers too";

  // The clock still stood after 9 seconds and has moved by 11, so the effect ends in between.
  driver->Wait(2);
  EXPECT_GT(Level().playTime, clock);
  for (const bool hasOne : {true, false}) {
    first.remainTime = 5;
    // No tap is needed: the ice cream is spent by itself when patience is low. With none left, the
    // second round stays low.
    driver->Wait(0.5);
    EXPECT_EQ(first.Patience() > 0.9, hasOne);
  }
}

}  // namespace
}  // namespace pan
