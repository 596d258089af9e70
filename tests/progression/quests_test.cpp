/*
 * Tests the set of three quests: how messages add to their counts, how the set is drawn, saved and
 * replaced, and what claims and swaps cost or pay. The rules test needs no game and feeds messages
 * to single quests. The others open the map at the second restaurant, where the set is drawn, then
 * change the active quests directly or tap in the panel. Relaunches show what was kept, since the
 * set's time runs on while the game is closed.
 */
#include "engine/data/data_folder.h"
#include "platform/scripted/script.h"
#include "progression/quests/quest_controller.h"
#include "progression/quests/quest_menu_controller.h"
#include "support/home_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

class QuestsTest : public HomeTest {
 protected:
  static QuestController& Quests() { return *QuestController::instance; }
  static std::vector<int> ActiveIds() {
    return {Quests().ActiveQuest(0).id, Quests().ActiveQuest(1).id, Quests().ActiveQuest(2).id};
  }
  // Fills the count directly, without sending any message, so no other quest gains from it.
  static void Complete(int row) { Quests().ActiveQuest(row).count = Quests().ActiveQuest(row).rewardThreshold; }

  void OpenMenu() { ShowMapAfter({2, 1}); }
  // The time passes after the restart and before the menu opens, so a new run finds the set
  // already that much older.
  void Relaunch(double secondsLater = 0) {
    driver->Restart();
    driver->Skip(secondsLater);
    OpenMenu();
  }
};

TEST(QuestRulesTest, EachKindCountsItsOwnShareOfTheMessages) {
  using enum QuestKind;
  using enum WinCondition;
  struct Case {
    Quest quest;
    Message message;
    int gain;
  };
  // Each message fails one kind of level quest and passes another: burned has a burnt dish but
  // nobody lost, wasteful has lost customers but nothing burnt.
  const msg::OnWinGame burned{.starsBefore = 3, .burnedDishes = 1};
  const msg::OnWinGame wasteful{.thrownDishes = 1, .lostCustomers = 2};
  const std::vector<Case> cases{
      {{.kind = CoinQuest}, msg::OnCoinChange{40}, 40},
      {{.kind = CoinQuest}, msg::OnCoinChange{-40}, 0},
      {{.kind = CommonQuest}, msg::OnFoodServed{}, 1},
      {{.kind = ItemQuest, .itemType = ItemId::kPudding}, msg::OnUseItem{ItemId::kPudding}, 1},
      {{.kind = ItemQuest, .itemType = ItemId::kPudding}, msg::OnUseItem{ItemId::kIceCream}, 0},
      {{.kind = LevelQuest, .questType = NothingBurned}, burned, 0},
      {{.kind = LevelQuest, .questType = NothingBurned}, wasteful, 1},
      {{.kind = LevelQuest, .questType = NothingThrown}, wasteful, 0},
      {{.kind = LevelQuest, .questType = NobodyLost}, wasteful, 0},
      {{.kind = LevelQuest, .questType = NobodyLost}, burned, 1},
      {{.kind = LevelQuest, .questType = ThreeStarReplay}, burned, 1},
      {{.kind = UpgradeQuest}, msg::OnUpgradeIngredient{.level = 1, .price = 70}, 70},
      {{.kind = UpgradeQuest, .isLevelQuest = true}, msg::OnUpgradeMachine{.level = 2, .price = 70}, 0},
      {{.kind = UpgradeQuest, .isLevelQuest = true}, msg::OnUpgradeMachine{.level = 3, .price = 70}, 1},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    Quest quest = cases[i].quest;
    // The quest listens to the type of its own case's message. The game end sent after it is of
    // another type and must add nothing.
    quest.messageType = cases[i].message.type;
    quest.Handle(cases[i].message);
    quest.Handle(msg::OnGameEnd{});
    // Coin quests count gains and ignore spending: 40 gives 40, -40 gives 0. Upgrade quests count
    // the price, 70, unless isLevelQuest is set; then reaching level 3 counts 1 and level 2 counts
    // 0.
    EXPECT_EQ(quest.count, cases[i].gain) << "case " << i;
  }
}

TEST_F(QuestsTest, TheyOpenWithTheSecondRestaurantAndNeverAskForALockedItem) {
  ShowMapAfter({1, 15});
  EXPECT_FALSE(driver->Sees("QuestButton"));
  EXPECT_FALSE(prefs::QUEST_TIMESTAMP.Has());

  OpenMenu();
  EXPECT_TRUE(driver->Sees("QuestButton/New"));
  // The draw is random, so it is repeated often enough for a locked item or a wrong tier to turn
  // up. A swap must also never return the quest it replaces.
  for (int swap = 0; swap < 40; ++swap) {
    const int before = Quests().ActiveQuest(2).id;
    ASSERT_TRUE(Quests().RenewQuest(2));
    const Quest& quest = Quests().ActiveQuest(2);
    EXPECT_NE(quest.id, before);
    EXPECT_EQ(quest.tier, 3);
    EXPECT_FALSE(quest.kind == QuestKind::ItemQuest && quest.itemType == ItemId::kInstantCook);
  }
}

TEST_F(QuestsTest, ASetKeepsItsProgressAcrossRunsUntilItsTimeIsUp) {
  OpenMenu();
  const std::vector<int> drawn = ActiveIds();
  Quests().ActiveQuest(1).count = 1;
  QuestController::SetClaimState(true);
  driver->Restart();  // This run never reaches the menu.
  // Still 600 seconds before the set's time is up, so the ids, the count and the claim state all
  // have to be the old ones.
  Relaunch(QuestController::kSetSeconds - 600);
  EXPECT_EQ(ActiveIds(), drawn);
  EXPECT_EQ(Quests().ActiveQuest(1).count, 1);
  EXPECT_TRUE(QuestController::ClaimState());
  EXPECT_FALSE(driver->Sees("QuestButton/New"));

  // Now 600 seconds past the end. A running game keeps its set even when the menu opens again, and
  // the countdown stops at zero instead of going negative. The relaunch below is what replaces the
  // set.
  driver->Skip(1200);
  OpenMenu();
  Tap("QuestButton");
  EXPECT_EQ(ActiveIds(), drawn);
  EXPECT_EQ(TextOf("Timer/Countdown"), "0h 0m 0s");

  Relaunch();
  EXPECT_EQ(Quests().ActiveQuest(1).count, 0);
  EXPECT_FALSE(QuestController::ClaimState());
  EXPECT_EQ(std::ranges::count_if(Quests().registerQuests, &Quest::isActivated), 3);
}

TEST_F(QuestsTest, ADamagedFileCostsThatQuestAlone) {
  OpenMenu();
  const std::vector<int> drawn = ActiveIds();
  const std::string damaged = Quests().ActiveQuest(0).FileName();
  Quests().ActiveQuest(2).count = 1;
  driver->Restart();
  // The text breaks off inside a string and cannot be parsed. It is written after the restart, so
  // the run that ended cannot write over it, and before the menu opens.
  DataFolder::Get().Write(damaged, R"({"count": "many)");

  TestLog log;
  OpenMenu();
  EXPECT_THAT(log.errors, testing::IsEmpty());
  EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(damaged)));
  // The damaged row may hold any quest, as it is drawn again. The other two keep their ids, and
  // the third its count.
  EXPECT_THAT(ActiveIds(), testing::ElementsAre(testing::_, drawn[1], drawn[2]));
  EXPECT_EQ(Quests().ActiveQuest(2).count, 1);
}

TEST_F(QuestsTest, EachQuestAndThenTheChestPaysOnce) {
  OpenMenu();
  int gold = Data().Gold();
  for (int row = 0; row < QuestController::kTiers; ++row) Complete(row);
  Tap("QuestButton");
  for (int row = 0; row < QuestController::kTiers; ++row) {
    // Checked before each claim: the chest must not open while a finished quest is still
    // unclaimed.
    EXPECT_FALSE(driver->Sees("OpenChest"));
    // The place is taken once and tapped twice, because the button may be gone after the first
    // tap. The second tap must not pay again.
    const Vec2 claim = FindNode(fmt::format("Quest{}/Action/Claim", row + 1))->WorldPosition();
    driver->TapAt(claim);
    driver->TapAt(claim);
    gold += Quests().ActiveQuest(row).coinReward;
  }
  EXPECT_EQ(Data().Gold(), gold);

  Tap("OpenChest");
  Back();
  EXPECT_NEAR(Data().GetUnlimitedEnergyTime(), 30 * kSecondsPerMinute, 2);
  ExpectFreeMap();

  Relaunch();
  Tap("QuestButton");
  EXPECT_EQ(Data().Gold(), gold);
  EXPECT_TRUE(driver->Sees("NEXT MISSION IN"));
  EXPECT_FALSE(driver->Sees("OpenChest"));
  EXPECT_FALSE(driver->Sees("Action/Claim"));
}

TEST_F(QuestsTest, ASwapCostsAVideoAndThenRubiesButNothingWhenNoQuestFits) {
  OpenMenu();
  Data().SetRuby(9);
  Tap("QuestButton");
  // Tells whether the button replaced the first quest. Comparing ids is enough, since a swap never
  // returns the same quest.
  const auto swaps = [&](std::string_view button) {
    const int before = Quests().ActiveQuest(0).id;
    Tap(button);
    return Quests().ActiveQuest(0).id != before;
  };
  Script::Get().ad = AdOutcome::Skip;
  EXPECT_FALSE(swaps("Quest1/Action/SwapByVideo"));
  Script::Get().ad = AdOutcome::Complete;
  EXPECT_TRUE(swaps("Quest1/Action/SwapByVideo"));
  // A swap costs 5 rubies: 9 - 5 leaves 4, too few for another, so the next attempt leads to the
  // shop and changes nothing.
  EXPECT_TRUE(swaps("Quest1/Action/SwapByRubies"));
  EXPECT_FALSE(swaps("Quest1/Action/SwapByRubies"));
  EXPECT_EQ(Data().Ruby(), 4);
  LeaveShop(ShopTab::Rubies);

  Data().SetRuby(5);
  // Moves the quests outside the set to the third tier, so that none is left to replace the first
  // row's quest. The swap must then fail and keep the 5 rubies.
  for (Quest& quest : Quests().registerQuests) {
    if (!quest.isActivated) quest.tier = 3;
  }
  EXPECT_FALSE(swaps("Quest1/Action/SwapByRubies"));
  EXPECT_EQ(Data().Ruby(), 5);
}

TEST_F(QuestsTest, TheCardShowsEachGainOnce) {
  OpenMenu();
  while (Quests().ActiveQuest(0).messageType != CookingMessageType::OnCoinChange) Quests().RenewQuest(0);
  while (Quests().ActiveQuest(2).messageType == CookingMessageType::OnCoinChange) Quests().RenewQuest(2);
  const int target = Quests().ActiveQuest(0).rewardThreshold;
  // Goes 50 past the target on purpose: the card shows the real count, target + 50, and does not
  // cut it off at the target.
  Data().AddGold(target + 50);

  OpenMenu();
  EXPECT_TRUE(driver->Sees("QuestButton/Dot"));
  // Not over a panel's title: the card waits for it to close.
  Menu().SpawnPopupLuckynumber();
  driver->Step();
  bool hasCovered = false;
  // Looks at the screen in each of 180 frames while the panel is open, so that even a short flash
  // of the card is caught.
  for (int frame = 0; frame < 180; ++frame, driver->Step()) hasCovered = hasCovered || driver->Sees("QuestCard");
  EXPECT_FALSE(hasCovered);
  Back();
  driver->Until(fmt::format("{}/{}", target + 50, target), 2);
  driver->Wait(2);
  EXPECT_FALSE(driver->Sees("QuestCard"));
  OpenMenu();
  EXPECT_FALSE(driver->Sees("QuestCard"));
}

TEST_F(QuestsTest, TheTutorialLeadsToThePanelOnce) {
  OpenMenu();
  FindComponent<QuestMenuController>()->DisplayQuestTutorial();
  // The second call must add nothing: one tap and one Back have to be enough to free the map.
  FindComponent<QuestMenuController>()->DisplayQuestTutorial();
  Tap("QuestTutorial/Spot");
  Back();
  ExpectFreeMap();
}

}  // namespace
}  // namespace pan
