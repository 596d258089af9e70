/*
 * Exercises the way home from a level: what opens by itself when the menu is entered, and how
 * earnings reach the balance and its counters. Most tests first put save data, prefs and the last
 * passed level in place, often through Win(), and then enter the menu, since entering is what acts
 * on them; afterwards they look at panels, tabs and counter texts. The last two tests play levels
 * with lab::Autoplay instead, so that the game itself leaves behind what Win() imitates.
 */
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "lab/bot/bot.h"
#include "menu/home/menu_gates.h"
#include "menu/map/chest_progress.h"
#include "platform/scripted/script.h"
#include "play/play_prefs.h"
#include "shop/sale/sale_schedule.h"
#include "shop/starter/starter_pack_controller.h"
#include "support/game.h"
#include "support/home_test.h"

namespace pan {
namespace {

using testing::Contains;

// Recorded in the tutorial data once the level list has opened after a win. A test that wants the
// map to stay free puts it there beforehand.
constexpr int kLevelListTutorial = 202;

class ReturnFlowTest : public HomeTest {
 protected:
  static LevelDataController& Levels() { return *LevelDataController::instance; }

  /// What a kitchen leaves behind when that level is won.
  static void Win(LevelId level, int gold, int ruby = 0) {
    lab::PassLevelsUpTo(level);
    Data().currentChapter = level.chapter;
    // Both pointers share one LevelData, which marks a win. After a loss lastestPassedLevel is
    // null, as the event level case below sets it.
    Levels().currentLevel = Levels().lastestPassedLevel = Data().GetLevel(level.chapter, level.level);
    Levels().collectedGold = gold;
    Levels().collectedRuby = ruby;
    // Marks the earnings as not yet brought home; the key is expected to be empty again once they
    // have been credited.
    prefs::kLevelGetKey.Set(level.ToString());
  }

  // Looks at the overlay canvas's direct children alone, so a piece nested deeper would not be
  // counted.
  static int Pieces(std::string_view name) {
    return std::ranges::count_if(Menu().overlayCanvas->Children(),
                                 [&](const auto& piece) { return piece->name == name; });
  }
};

TEST_F(ReturnFlowTest, EarningsFlyHomeAndAreCreditedOnce) {
  Data().SetGold(100);
  Data().SetRuby(5);
  Win({1, 3}, 135, 25);
  // The first upgrades are behind this player, so the level list does not point to them.
  for (const int machine : {1100, 1105}) Data().SetMachineLevel(machine, 2);
  // The scene is loaded directly and time moved on by hand, to look while the pieces are still in
  // the air.
  Scenes::Get().Load("MainMenu");
  driver->Wait(1.1);
  EXPECT_EQ(Pieces("FlyingCoin"), 5);
  EXPECT_EQ(Pieces("FlyingRuby"), 10);
  // The balance is credited before the animation ends: the data already holds 100 + 135 = 235
  // while the counter still shows 100.
  EXPECT_EQ(Data().Gold(), 235);
  EXPECT_EQ(TextOf("GoldCounter/Text"), "100") << "until the first coin lands";
  EXPECT_FALSE(driver->CanTap("PlayButton"));
  // A back key during the flight must not break the chain: the level list still has to open.
  driver->Back();

  driver->Until("LevelsTab");
  EXPECT_EQ(TextOf("GoldCounter/Text"), "235");
  EXPECT_EQ(TextOf("RubyCounter/Text"), "30");
  EXPECT_EQ(prefs::kLevelGetKey.Get(), "");
  EXPECT_THAT(Data().GetTutorialData(), Contains(kLevelListTutorial));
  driver->Wait(kSettled);
  Data().isUpgrade = true;
  Back();
  ExpectFreeMap();

  // Neither a second entry nor a restart may pay again; a repeated credit would make 235 + 135 =
  // 370.
  lab::EnterMenu(*driver);
  Launch();
  EXPECT_EQ(Data().Gold(), 235);
}

// The coins land 0.06 s apart, closer than a count lasts: each landing carries the count on towards the balance.
TEST_F(ReturnFlowTest, TheCountersRiseToTheNewBalanceAsThePiecesLandAndNeverFall) {
  Data().SetGold(32);
  Data().SetRuby(5);
  Win({1, 3}, 44, 12);
  for (const int machine : {1100, 1105}) Data().SetMachineLevel(machine, 2);
  Scenes::Get().Load("MainMenu");
  std::map<std::string, std::vector<int>> shown;
  // Reads both counters after each frame and keeps a value only when it differs from the one
  // before, so the list holds the steps of the count and not its pauses.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    driver->Step();
    for (const char* counter : {"GoldCounter/Text", "RubyCounter/Text"}) {
      const int value = std::stoi(TextOf(counter));
      std::vector<int>& values = shown[counter];
      if (values.empty() || values.back() != value) values.push_back(value);
    }
  }
  for (const auto& [counter, values] : shown) {
    EXPECT_TRUE(std::ranges::is_sorted(values)) << counter << ": " << testing::PrintToString(values);
    // A counter that jumped from 32 straight to 76 would leave two values; a third proves that
    // something in between was shown.
    EXPECT_GT(values.size(), 2u) << counter << " counts up: " << testing::PrintToString(values);
  }
  EXPECT_EQ(shown["GoldCounter/Text"].back(), 76);
  EXPECT_EQ(shown["RubyCounter/Text"].back(), 17);
}

TEST_F(ReturnFlowTest, ACounterFollowsWhileTheOtherCurrencyFliesIn) {
  ShowMapAfter({1, 3});
  // Starts a flight of rubies alone. It may hold back the ruby counter, but a change of gold
  // during it has to show at once.
  Menu().IncreaseGem({}, 10);
  Data().SetGold(777);
  driver->Wait(0.15);
  EXPECT_EQ(TextOf("GoldCounter/Text"), "777");
}

TEST_F(ReturnFlowTest, TheMapStaysFreeWhenThereIsNothingToOpen) {
  // With the tutorial already recorded, the win at level 2 has no reason to open the level list.
  Data().GetTutorialData().push_back(kLevelListTutorial);
  Win({1, 2}, 10);
  lab::EnterMenu(*driver);
  ExpectFreeMap();

  // After an event level, lost and won.
  Levels().currentLevel = std::make_shared<LevelData>(LevelData{.chapter = kFirstEventChapter});
  // The null pointer is the loss, the event level itself the win.
  for (const LevelPtr& won : {LevelPtr(), Levels().currentLevel}) {
    Levels().lastestPassedLevel = won;
    lab::EnterMenu(*driver);
    ExpectFreeMap();
  }

  // At the app's start, with a full chest.
  lab::PassLevelsUpTo({1, Data().GetLevelProgressUnlock(1).front()});
  // No passed level and chapter 0 make this entry count as the app's start and not as a return
  // from a kitchen.
  Levels().lastestPassedLevel = nullptr;
  Data().currentChapter = 0;
  Data().GetTutorialData().push_back(6000);
  lab::EnterMenu(*driver);
  EXPECT_TRUE(driver->Sees("DailyRewardPanel"));
  Back();
  ExpectFreeMap();
  // On a free map the back key asks whether to quit, and pressed again it closes that question.
  Back();
  EXPECT_TRUE(driver->Sees("QuitPanel"));
  Back();
  ExpectFreeMap();
}

TEST_F(ReturnFlowTest, AtTheStartTheDailyRewardComesBeforeTheRestaurant) {
  lab::PassLevelsUpTo(gates::kDailyRewardAtEntry);
  lab::EnterMenu(*driver);
  EXPECT_TRUE(driver->Sees("DailyRewardPanel"));
  Back();
  driver->Until("LevelsTab", 2);

  // Opening a restaurant has ended the chain.
  Data().currentChapter = 0;
  lab::EnterMenu(*driver);
  // ElementsAre asks for DetailPanel alone, so a daily reward that came up a second time would
  // fail here.
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DetailPanel"));
}

TEST_F(ReturnFlowTest, ARepeatedLossOpensTheFirstUpgradeWithinMeans) {
  lab::PassLevelsUpTo({1, 4});
  Data().currentChapter = 1;
  prefs::kCanShowUpgrade.Set(1);
  // Enters the menu anew for each pair of balances, because the tab is chosen on entry from what
  // the player can afford then.
  const auto tabWith = [&](int gold, int ruby) {
    Data().SetGold(gold);
    Data().SetRuby(ruby);
    lab::EnterMenu(*driver);
    return Menu().tabIndex;
  };
  EXPECT_EQ(tabWith(0, 0), MenuTab::kLevels);
  EXPECT_EQ(tabWith(0, 1000), MenuTab::kStations);
  // With the machines at level 3 the stations drop out of the choice, so 20000 gold leads to the
  // ingredients and not to the stations that 1000 rubies led to.
  for (const MachineData& machine : Data().CurrentRestaurant().machines) Data().SetMachineLevel(machine.id, 3);
  EXPECT_EQ(tabWith(20000, 0), MenuTab::kIngredients);

  // An idle player is shown the hand, until the next touch.
  EXPECT_FALSE(driver->Sees("Hint/Hand"));
  driver->Wait(6);
  EXPECT_TRUE(driver->Sees("Hint/Hand"));
  // The touch hits nothing in particular: any touch has to take the hand away, not just one on the
  // hinted button.
  driver->TapAt({0, 0});
  EXPECT_FALSE(driver->Sees("Hint/Hand"));
}

TEST_F(ReturnFlowTest, OfflineTheEarningsWaitForTheConnection) {
  // The connection is demanded from chapter 1, level 3 on, and the win below is exactly that
  // level, the first one affected.
  Launch({{"internet_config", R"({"isCheck": true, "chapter": 1, "level": 3})"}});
  Data().SetGold(0);
  Win({1, 3}, 50);
  Script::Get().online = false;
  lab::EnterMenu(*driver);
  Tap("Retry");
  driver->Wait(3);
  // Retrying while still offline must neither pay the 50 gold nor lose it; the same win is
  // credited after the connection returns.
  EXPECT_EQ(Data().Gold(), 0);

  Script::Get().online = true;
  Back();
  driver->Until("LevelsTab");
  EXPECT_EQ(Data().Gold(), 50);
}

TEST_F(ReturnFlowTest, TheZoneIsThatOfTheFirstLockedRestaurantUnlessAReachableOneWasChosen) {
  // Without a stored choice the zone moves on at restaurants 5, 9 and 13, and restaurant 17 still
  // shows zone 3. A stored zone counts only within reach: with restaurant 1 reached, 2 and 4 both
  // fall back to 0, while with restaurant 13 reached a stored 1 stays 1.
  const struct {
    LevelId reached;
    int stored;
    int shown;
  } cases[] = {
      {.reached = {1, 3}, .stored = 4, .shown = 0},        {.reached = {1, 3}, .stored = 2, .shown = 0},
      {.reached = {4, 1}, .stored = kNoZone, .shown = 0},  {.reached = {5, 1}, .stored = kNoZone, .shown = 1},
      {.reached = {8, 1}, .stored = kNoZone, .shown = 1},  {.reached = {9, 1}, .stored = kNoZone, .shown = 2},
      {.reached = {12, 1}, .stored = kNoZone, .shown = 2}, {.reached = {13, 1}, .stored = kNoZone, .shown = 3},
      {.reached = {13, 1}, .stored = 1, .shown = 1},       {.reached = {17, 1}, .stored = kNoZone, .shown = 3},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.reached.ToString());
    prefs::kZoneIndex.Set(expected.stored);
    ShowMapAfter(expected.reached);
    EXPECT_EQ(MainMenuController::ZoneIndex(), expected.shown);
  }
}

TEST_F(ReturnFlowTest, TheLuckyNumberIsIntroducedOnceInPlaceOfTheLevels) {
  lab::PassLevelsUpTo(gates::kLuckyNumber);
  Data().currentChapter = 3;
  lab::EnterMenu(*driver);
  EXPECT_EQ(Menu().tabIndex, MenuTab::kPopup);
  Back();
  ExpectFreeMap();
  EXPECT_TRUE(Menu().LuckyNumberIcon->IsActive());

  // The second entry finds the introduction done and falls back to the levels.
  lab::EnterMenu(*driver);
  EXPECT_EQ(Menu().tabIndex, MenuTab::kLevels);
}

TEST_F(ReturnFlowTest, AfterAWinADueSaleComesBeforeTheLuckyNumber) {
  Win(gates::kLuckyNumber, 0);
  // The starter pack stands, and neither it nor a sale has opened for a day.
  const float now = static_cast<float>(TimeStamp::UtcNow());
  prefs::kStarterPack.Set(now - kSecondsPerHour);
  prefs::kStarterPackTimestamp.Set(now - 24 * kSecondsPerHour);
  prefs::kPackTimestamp.Set(now - 24 * kSecondsPerHour);
  lab::EnterMenu(*driver);
  EXPECT_THAT(driver->Panels(), Contains("StarterPack50"));
  // The sale took the place of the introduction without using it up, so it can still come after a
  // later win.
  EXPECT_EQ(prefs::kIsShowLuckyNumber.Get(), 0);

  // Without a sale due, the same win introduces the lucky number.
  prefs::kStarterPack.Set(0);
  // The win is set up again because the entry above has already consumed the first one.
  Win(gates::kLuckyNumber, 0);
  lab::EnterMenu(*driver);
  EXPECT_EQ(prefs::kIsShowLuckyNumber.Get(), 1);
}

TEST_F(GameTest, ANewPlayerCooksComesHomeAndPlaysOn) {
  driver.Start();
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    const int gold = DataController::instance->Gold();
    ASSERT_TRUE(lab::Autoplay(driver).won);
    driver.TapWhenReady("Continue");
    driver.Until("FlyingCoin");
    // The cover stands until the return is over; reading the gold earlier could catch the chain
    // halfway.
    driver.Until([] { return !FindNode("ReturnCover"); });
    EXPECT_GT(DataController::instance->Gold(), gold);
    // Each first win grants one key, so the total equals the number of levels won so far.
    EXPECT_EQ(DataController::instance->GetTotalKeyGranted(), level);

    driver.Wait(1);
    // If a panel has opened by itself, the level list is already on its way and Play on the map is
    // not needed.
    if (driver.Panels().empty()) driver.Tap("PlayButton");
    driver.Wait(1);
    if (level == 3) {
      // On the way to the fourth level the list points to the kitchen, whose guides make the first upgrades; the
      // player then goes back to the levels and taps Play as soon as it stands.
      for (const char* guide : {"ToolPanelTutorial/Spot", "BreadStationGuide/Spot", "BreadUpgradeGuide/Spot",
                                "PlateStationGuide/Spot", "PlateUpgradeGuide/Spot"}) {
        // The guides come one after another, and each is waited for before its tap, so the order
        // of the names matters.
        driver.TapWhenReady(guide);
      }
      EXPECT_EQ(DataController::instance->GetMachineLevel(1100), 2);
      EXPECT_EQ(DataController::instance->GetMachineLevel(1105), 2);
      driver.TapWhenReady("LevelsTab");
    }
    // After the first level a hint stands over Play, and its own button plays.
    driver.TapWhenReady(level == 1 ? "PlayTip/Spot" : "Stages/Play");
    // A prefix is compared because the restaurant has more than one scene, such as Restaurant1_1
    // and Restaurant1.
    driver.Until([&] { return driver.SceneName().starts_with("Restaurant1"); });
    EXPECT_EQ(LevelDataController::instance->currentLevel->id, level + 1);
  }
}

TEST_F(GameTest, EarningsOfAWinLeftOnItsPanelAreCreditedAtTheNextStartOnce) {
  driver.Start();
  const int gold = DataController::instance->Gold();
  ASSERT_TRUE(lab::Autoplay(driver).won);
  driver.Until("WinPanel");
  const int earned = LevelDataController::instance->collectedGold;
  ASSERT_GT(earned, 0);
  // The restart must not come before the win is recorded, or there would be nothing to pay at the
  // next start.
  driver.Until([] { return DataController::instance->GetLevelState(1, 1) == 1; });
  // The first start pays what was left on the panel; the second must find the same balance, not
  // gold + 2 * earned.
  for (int start = 0; start < 2; ++start) {
    driver.Restart();
    driver.Start();
    driver.Until("MainMenu");
    driver.Step(2);
    driver.Until([] { return !FindNode("ReturnCover"); });
    EXPECT_EQ(DataController::instance->Gold(), gold + earned) << start;
  }
}

}  // namespace
}  // namespace pan
