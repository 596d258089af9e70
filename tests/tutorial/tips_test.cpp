/*
 * Plays levels with a scripted driver to check when the hints and rule tips open, what they hold
 * back and what closes them. A test opens a level or sends a message on the bus itself, lets the
 * driver tap and wait, then looks at the open panel, the time scale, the back flag and the ids in
 * the player's tutorial data. The tips are loaded by InitiateGameEvent, which the fixture calls
 * before the test body and which has to follow a new Launch. The last test uses the plain game
 * fixture and plays from the first level to the second.
 */
#include <functional>

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "engine/data/data_folder.h"
#include "lab/bot/bot.h"
#include "lab/bot/trial.h"
#include "play/customers/seat_controller.h"
#include "stations/machine.h"
#include "support/game.h"
#include "support/level_test.h"
#include "tutorial/tips/event_manager.h"
#include "tutorial/tips/tip_panel.h"

namespace pan {
namespace {

// The id that the tip leaves in the tutorial data. The older-files test also writes it by hand
// inside a JSON string, so the two must change together.
constexpr int kNoThrowTip = 3002;
constexpr int kTossTip = 3021;

/// A station that counts what is thrown away.
struct CountingPan final : Machine {
  CountingPan() : Machine(UpgradeDisplay{}) {}
  // Counting in place of tossing lets a test tell no toss, one toss and a toss made twice apart.
  void TossFood() override { ++tossed; }
  PieceView Describe() const override { return {}; }
  void SetUp() override {}
  int tossed = 0;
};

class TipsTest : public LevelTest {
 protected:
  // Tests that launch again must repeat this call, since the new run has to bring its tips into
  // the state of its own save.
  TipsTest() { EventManager::instance->InitiateGameEvent(); }

  static bool IsRecorded(int id) { return Holds(Data().GetTutorialData(), id); }
  static Ref<TipPanel> OpenTip() { return FindComponent<TipPanel>(); }
  static bool CanBack() { return UIController::instance->CanBack; }

  /// Through the goal popup, until the rule's tip is open.
  Ref<TipPanel> StartWithRule(StageRule rule) {
    Open({.rule = rule});
    // Open returns before the tip is there, so the test has to run frames until the panel exists.
    driver->Until([] { return bool(OpenTip()); });
    return OpenTip();
  }

  // The rule travels in the message, so a test can burn food under a rule that the open level does
  // not have. The station goes along as a pointer: the pan must outlive the tip that may toss its
  // food.
  void Burn(StageRule rule, CountingPan& pan) {
    MessageManager::Send(msg::OnFoodBurned{.rule = rule, .position = {300, -300}, .station = &pan});
  }

  /// Quits and starts again on the same data, with the tips brought into the state of the save.
  void Relaunch() {
    // Flushed before the launch, or the new run could start from a save without the tips just
    // recorded.
    Data().FlushSave();
    Launch();
    EventManager::instance->InitiateGameEvent();
  }
};

TEST_F(TipsTest, ATipShowsOnceHoldsTheGameUntilTappedAndIsRemembered) {
  const Ref<TipPanel> tip = StartWithRule(StageRule::NoThrow);
  EXPECT_EQ(tip->node.name, "NoThrowTip");
  // Recorded on opening, before any tap, so a tip that the player quits on counts as seen.
  EXPECT_TRUE(IsRecorded(kNoThrowTip));
  EXPECT_FALSE(CanBack());
  EXPECT_EQ(Time::Scale(), 0);

  driver->Tap("NoThrowTip/Cover");
  driver->Wait(0.5);
  // The Ref taken at the opening turns false when its panel is destroyed, so this checks that the
  // panel is gone and not merely hidden.
  EXPECT_FALSE(tip);
  EXPECT_TRUE(CanBack());
  EXPECT_EQ(Time::Scale(), 1);

  MessageManager::Send(msg::OnGameStart{.rule = StageRule::NoThrow});
  EXPECT_FALSE(OpenTip());

  Relaunch();
  // Another rule's tip opening here shows that tips do work after the relaunch, so the missing
  // throw tip below is down to its record.
  StartWithRule(StageRule::NoBurn);
  EXPECT_EQ(OpenTip()->node.name, "NoBurnTip");
  driver->Tap("NoBurnTip/Cover");
  MessageManager::Send(msg::OnGameStart{.rule = StageRule::NoThrow});
  driver->Wait(0.5);
  EXPECT_FALSE(OpenTip());
}

TEST_F(TipsTest, OlderFilesAreReadNeverWrittenAndOneThatIsNotJsonIsSkipped) {
  // One file is completed, one is not, one cannot be parsed and one lacks the flag. Just the first
  // may count as seen: 3004, with no isCompleted, is read as not completed.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"ConditionThrowTutorial", R"({"id":3002,"isCompleted":true})"},
      {"ConditionBurnTutorial", R"({"id":3001,"isCompleted":false})"},
      {"ConditionLeaveTutorial", "{not json"},
      {"TimeLimitTutorial", R"({"id":3004})"},
  };
  for (const auto& [name, text] : files) DataFolder::Get().Write(fmt::format("GameEvent/Tutorials/{}.gev", name), text);
  DataFolder::Get().Flush();
  Launch();
  EventManager::instance->InitiateGameEvent();

  EXPECT_TRUE(IsRecorded(kNoThrowTip));
  for (const int id : {3001, 3003, 3004}) EXPECT_FALSE(IsRecorded(id)) << id;
  // Compared byte for byte, the broken file included, so neither a rewrite nor a repair of an old
  // file would pass.
  for (const auto& [name, text] : files) {
    EXPECT_EQ(DataFolder::Get().Read(fmt::format("GameEvent/Tutorials/{}.gev", name)).bytes, text) << name;
  }

  // The throw tip is complete and off the bus; the others still listen.
  Open({});
  MessageManager::Send(msg::OnGameStart{.rule = StageRule::NoThrow});
  EXPECT_FALSE(OpenTip());
  MessageManager::Send(msg::OnGameStart{.rule = StageRule::NoLostCustomer});
  ASSERT_TRUE(OpenTip());
  EXPECT_EQ(OpenTip()->node.name, "NoLeaveTip");
}

TEST_F(TipsTest, TheManagerLoadsOncePerRunEvenWhenThePlayersDataAreLoadedAgain) {
  // The id goes in after the fixture has loaded the tips, so a tip that still opens at the end
  // keeps its state from that first load.
  Data().GetTutorialData().push_back(kNoThrowTip);
  Data().PrepareGameData();
  EventManager::instance->InitiateGameEvent();
  Open({});
  MessageManager::Send(msg::OnGameStart{.rule = StageRule::NoThrow});
  EXPECT_TRUE(OpenTip());
}

TEST_F(TipsTest, AMessageOfAnotherLayoutIsIgnoredAndTheTipStaysRegistered) {
  Open({});
  Node& holder = FindNode("Stations")->AddChild("Odd");
  std::vector<Ref<GameEvent>> tips = {&holder.Add<FoodTutorial>(), &holder.Add<ConditionViolateTutorial>(),
                                      &holder.Add<HeartGoalTutorial>(), &holder.Add<PlayBtnTutorial>(),
                                      &holder.Add<FoodTossTutorial>()};
  for (const Ref<GameEvent>& tip : tips) {
    // Set before Register, so that each tip is registered for a message whose layout is not the
    // one its handler reads.
    tip->messageType = CookingMessageType::OnUseItem;
    tip->Register();
  }
  MessageManager::Send(msg::OnUseItem{.itemId = 1});
  for (const Ref<GameEvent>& tip : tips) EXPECT_FALSE(tip->isCompleted);
  EXPECT_FALSE(OpenTip());
  EXPECT_TRUE(CanBack());
}

TEST_F(TipsTest, ATossIsOnlyShownWhereThrowingIsAllowedAndNeedsTwoQuickTaps) {
  Open({});
  driver->Wait(5);
  CountingPan& pan = FindNode("Stations")->AddChild("Pan").Add<CountingPan>();
  Burn(StageRule::NoThrow, pan);
  EXPECT_FALSE(OpenTip());
  // A burn that shows nothing must leave no record either, or the hint would be lost for the first
  // level that allows throwing.
  EXPECT_FALSE(IsRecorded(kTossTip));

  Burn(StageRule::NoLostCustomer, pan);
  ASSERT_TRUE(OpenTip());
  EXPECT_TRUE(IsRecorded(kTossTip));
  EXPECT_EQ(Time::Scale(), 0);
  driver->Tap("TossTip/Spot");
  // The first two taps are 0.6 s apart, too slow for a pair, so the second one starts a new count.
  // The third follows it after 0.3 s and completes the pair: one toss from three taps. The time
  // scale is 0 meanwhile, so both the wait and the pair are timed by unscaled time.
  driver->Wait(0.6);
  driver->Tap("TossTip/Spot");
  driver->Wait(0.3);
  EXPECT_EQ(pan.tossed, 0);
  driver->Tap("TossTip/Spot");
  driver->Wait(0.5);
  EXPECT_EQ(pan.tossed, 1);
  EXPECT_FALSE(OpenTip());
  EXPECT_EQ(Time::Scale(), 1);
}

// The pause panel would open under the hint, its buttons out of reach until the hint closed; the hint answers the key.
TEST_F(TipsTest, TheBackKeyOpensNoPausePanelUnderAHintThatLeavesItOnButMakesItJump) {
  Open({});
  driver->Wait(5);
  CountingPan& pan = FindNode("Stations")->AddChild("Pan").Add<CountingPan>();
  struct Case {
    const char* tip;
    std::function<void()> open;
    std::function<void()> close;
  };
  // The two hints close differently, the toss by a quick pair of taps and the water by a single
  // one, so each case brings its own way to close.
  const Case cases[] = {
      {"TossTip", [&] { Burn(StageRule::None, pan); },
       [&] {
         driver->Tap("TossTip/Spot");
         driver->Tap("TossTip/Spot");
       }},
      {"WaterTip",
       [] {
         MessageManager::Send(msg::OnFoodOrder{.foodId = 29500, .position = {0, 200}});
       },
       [&] { driver->Tap("WaterTip/Cover"); }},
  };
  for (const Case& each : cases) {
    each.open();
    ASSERT_TRUE(OpenTip()) << each.tip;
    driver->Back();
    driver->Wait(0.1);
    // Read 0.1 s after the key, while the card is still enlarged by the jump.
    EXPECT_GT(OpenTip()->node.At("Card").pose.scale.x, 1) << each.tip << " jumps at the key";
    driver->Wait(0.3);
    EXPECT_EQ(driver->Panels(), std::vector<std::string>{each.tip});
    each.close();
    driver->Wait(0.5);
    ASSERT_FALSE(OpenTip()) << each.tip;
    driver->Back();
    driver->Wait(0.3);
    EXPECT_EQ(driver->Panels(), std::vector<std::string>{"PausePage"}) << "the key answers again after " << each.tip;
    // Closes the pause panel again, or it would still be in the list of panels when the next case
    // compares it.
    driver->Back();
    driver->Wait(0.5);
  }
}

// The tap that closes a hint goes on to what it landed on: the cup that the tea's hint lights, or Pause.
TEST_F(TipsTest, ATapOnWhatAHintPointsAtClosesItAndActs) {
  PassLevels(1, 2);
  lab::EnterLevel(*driver, Data().GetLevel(1, 3));
  driver->Until("GreenTeaTip");
  const Vec2 cup = FindNode("Stations/Cups/Cup1")->WorldPosition();
  EXPECT_LT(Distance(OpenTip()->mask->WorldPosition(), cup), 1) << "the light is on the cup that serves the tea";
  EXPECT_FALSE(driver->Sees("Hint/Hand")) << "a second hand, dimmed under the hint";
  // Tapped by position and not by name, so the tap meets the hint lying on top first and has to be
  // handed on to the cup.
  driver->TapAt(cup);
  driver->Wait(1);
  EXPECT_FALSE(OpenTip());
  EXPECT_EQ(Level().servedFoods, std::vector<int>{kTea});

  PassLevels(1, 8);
  lab::EnterLevel(*driver, Data().GetLevel(1, 9));
  driver->Until("NoThrowTip");
  const Vec2 pause = FindNode("TopPanel/Pause")->WorldPosition();
  driver->TapAt(pause);
  driver->Wait(0.5);
  EXPECT_EQ(driver->Panels(), std::vector<std::string>{"PausePage"});

  // A broken rule's panel points at nothing: the tap that closes it goes no further.
  driver->Back();
  driver->Wait(0.5);
  MessageManager::Send(msg::OnConditionViolate{.rule = StageRule::NoThrow, .position = {0, -300}});
  // A violation panel ignores taps during its first second. After 1.5 s the tap does close it, so
  // the empty list below shows that the same tap did not reach Pause.
  driver->Wait(1.5);
  driver->TapAt(pause);
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Panels().empty());
}

TEST_F(TipsTest, TheGameRunsAgainOnlyWhenTheLastHintAndTheContinueOfferAreGone) {
  Open({.limitType = StageLimit::Seconds, .limit = 60, .rule = StageRule::NoBurn});
  // The time limit and the rule bring a tip each, both open at once. Closing one must leave the
  // game frozen for the other.
  driver->Until([] { return FindComponents<TipPanel>().size() == 2; });
  driver->Tap("NoBurnTip/Cover");
  driver->Wait(0.5);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(CanBack());
  driver->Tap("TimeLimitTip/Cover");
  driver->Wait(0.5);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(CanBack());

  // A rule broken as the continue offer freezes the game: the offer keeps it frozen.
  Time::SetScale(0);
  MessageManager::Send(msg::OnConditionViolate{.rule = StageRule::NoBurn, .position = {0, -300}});
  // Long enough for the violation panel to go by itself. A panel that set the scale to 1 on
  // closing, whatever it was before, would fail here.
  driver->Wait(4);
  EXPECT_FALSE(OpenTip());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TipsTest, AViolationShowsEachTimeIgnoresTapsForASecondAndGoesByItself) {
  Open({});
  driver->Wait(5);
  // Run twice because a violation, unlike a hint, is not recorded and has to show again.
  for (int time = 0; time < 2; ++time) {
    MessageManager::Send(msg::OnConditionViolate{.rule = StageRule::NoLostCustomer, .position = {0, 200}});
    ASSERT_TRUE(OpenTip());
    EXPECT_EQ(FindNode("CanvasWorld")->alpha, 0);
    driver->Tap("LeaveViolationTip/Cover");
    driver->Wait(0.5);
    EXPECT_TRUE(OpenTip());
    EXPECT_EQ(Time::Scale(), 0);
    // With the 0.5 s above this makes 3.5 s since the opening, and the early tap was ignored, so
    // the panel has closed on its own.
    driver->Wait(3);
    EXPECT_FALSE(OpenTip());
    EXPECT_EQ(FindNode("CanvasWorld")->alpha, 1);
    EXPECT_TRUE(CanBack());
  }
  EXPECT_FALSE(IsRecorded(3013));
}

// A lesson teaches what happens while it holds the level: a hint would stack its panel on the lesson's.
TEST_F(TipsTest, AHintWaitsForTheLevelsOwnPlayWhileALessonHoldsIt) {
  Open({.rule = StageRule::NoBurn, .attributes = R"(tutorial="true")"});
  driver->Wait(5);
  CountingPan& pan = FindNode("Stations")->AddChild("Pan").Add<CountingPan>();
  Burn(StageRule::None, pan);
  EXPECT_FALSE(OpenTip());
  EXPECT_FALSE(IsRecorded(kTossTip));
  EXPECT_FALSE(CanBack());
  // Ends the lesson's hold on the level. The same burn that was ignored above now opens the hint,
  // which works because the ignored one left no record.
  Level().ManualStartGameLoop();
  EXPECT_TRUE(CanBack());
  Burn(StageRule::None, pan);
  ASSERT_TRUE(OpenTip());
  EXPECT_EQ(OpenTip()->node.name, "TossTip");
}

TEST_F(TipsTest, TheWaterHintClosesOnceInAKitchenWithoutCoolers) {
  Open({});
  driver->Wait(5);
  MessageManager::Send(msg::OnFoodOrder{.foodId = 29500, .position = {0, 200}});
  const Ref<TipPanel> tip = OpenTip();
  ASSERT_TRUE(tip);
  driver->Tap("WaterTip/Cover");
  // A second click before the closing panel is gone. It must not close the hint twice, and the Ref
  // is still valid as no wait lies between.
  tip->OnClick();
  driver->Wait(0.5);
  EXPECT_FALSE(tip);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TipsTest, TheHeartHintOpensOverTheSeatedCustomersHeartAndTheOrderFollowsIt) {
  Open({.goal = StageGoal::Hearts});
  driver->Until([] { return bool(OpenTip()); });
  ASSERT_EQ(OpenTip()->node.name, "HeartTip");
  const std::vector<Ref<CustomerController>> seated = Spawner().activeCustomers;
  ASSERT_EQ(seated.size(), 1u);
  // Frozen at once, the bubble would stay at the first frame of its opening, and the hint would light an empty place.
  EXPECT_TRUE(driver->Sees(seated[0]->seatTarget->heartIcon->Path()));
  // The customer is seated but has not begun to wait for an order; that comes after the hint
  // closes.
  EXPECT_FALSE(seated[0]->isWaiting);

  driver->Tap("HeartTip/Cover");
  driver->Tap("HeartTip/Cover");
  driver->Wait(0.5);
  EXPECT_TRUE(seated[0]->isWaiting);
}

TEST_F(GameTest, TheFirstReturnPointsAtPlayWhoseTapGivesTheBackKeyBackAndPlaysTheSecondLevel) {
  driver.Start();
  ASSERT_TRUE(lab::Autoplay(driver).won);
  driver.TapWhenReady("Continue");
  driver.Until("PlayTip/Spot");
  EXPECT_TRUE(Holds(DataController::instance->GetTutorialData(), 201));
  driver.Back();
  driver.Wait(0.5);
  // The back key does not dismiss this tip; the tap on Play does.
  EXPECT_TRUE(driver.Sees("PlayTip/Spot"));

  driver.Tap("PlayTip/Spot");
  // A single frame, so the back key is checked right after the tap and not after the level has
  // loaded.
  driver.Step();
  EXPECT_TRUE(UIController::instance->CanBack);
  driver.Until([&] { return driver.SceneName().starts_with("Restaurant1"); });
  EXPECT_EQ(LevelDataController::instance->currentLevel->id, 2);
}

}  // namespace
}  // namespace pan
