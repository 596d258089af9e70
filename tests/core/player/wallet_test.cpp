/*
 * Checks the player's gold, rubies, energy, items and boosters, and the counters that follow what
 * is spent, bought or watched. The tests change the stock through Data() and read back the save,
 * the preferences beside it and the messages sent on the way. Where a period or refill clock
 * matters, time is moved on with the driver or with a new clock before a launch.
 */
#include "core/messages/message_manager.h"
#include "core/prefs.h"
#include "support/listener.h"
#include "support/player_test.h"

namespace pan {
namespace {

using WalletTest = PlayerTest;

TEST_F(WalletTest, GoldIsAnnouncedBeforeItChanges) {
  Data().SetGold(100);
  std::vector<int> seen;
  const Listener listener(CookingMessageType::OnCoinChange, [&](const Message& message) {
    // During the message Gold() still gives the old 100, so a listener that wants the new amount
    // has to add the change: 100 - 60 = 40. onDataChange comes after it and sees 40.
    seen = {message.As<msg::OnCoinChange>().change, Data().Gold()};
  });
  Data().onDataChange.Connect([&] { seen.push_back(Data().Gold()); });
  Data().SetGold(40);
  EXPECT_THAT(seen, testing::ElementsAre(-60, 100, 40));
}

TEST_F(WalletTest, SpentRubiesAddUpWithinAWeek) {
  Data().SetRuby(200);
  Data().AddRuby(-30);
  driver->Skip(kSecondsPerDay);
  Data().AddRuby(-30);
  // Rubies gained do not reduce the sum: 30 + 30 stays 60. A week later it starts again from the
  // next amount spent.
  Data().AddRuby(5);
  EXPECT_EQ(prefs::kRubySpent.Get(), 60);
  driver->Skip(kSecondsPerWeek);
  Data().AddRuby(-10);
  EXPECT_EQ(prefs::kRubySpent.Get(), 10);
}

TEST_F(WalletTest, TheRefillClockStartsWithTheFirstPointSpentFromAFullBar) {
  struct Step {
    int value;
    int stored;
    bool restamps;
  };
  // The steps build on each other. Going from full to 4 starts the clock and 3 leaves it running;
  // -1 is kept as 0, and 7 is cut to the full 5, which stamps anew.
  for (const Step& step : {Step{4, 4, true}, Step{3, 3, false}, Step{-1, 0, false}, Step{7, 5, true}}) {
    // Moves the time on, so that a fresh stamp can be told from one that was kept.
    driver->Skip(10);
    Data().SetEnergy(step.value);
    EXPECT_EQ(Data().Energy(), step.stored);
    EXPECT_EQ(Data().EnergyTimeStamp() == TimeStamp::UtcNow(), step.restamps) << step.value;
  }
}

TEST_F(WalletTest, UnlimitedTimeAddsUpWhileItRunsAndStartsWholeAfterItEnded) {
  for (const Unlimited kind :
       {Unlimited::Energy, Unlimited::AntiOvercook, Unlimited::InstantCook, Unlimited::AutoServed}) {
    EXPECT_FALSE(Data().PeriodOf(kind).IsRunning());
    Data().AddUnlimited(kind, 10);
    driver->Skip(100);
    // Of the first 600 s 500 are left, and another 600 make 1100. After the hour that period is
    // over, so 5 minutes count from now and give exactly 300.
    Data().AddUnlimited(kind, 10);
    EXPECT_NEAR(Data().PeriodOf(kind).SecondsLeft(), 1100, 1);
    driver->Skip(kSecondsPerHour);
    Data().AddUnlimited(kind, 5);
    EXPECT_EQ(Data().PeriodOf(kind).SecondsLeft(), 300);
  }
}

TEST_F(WalletTest, ABoosterRunsDownAcrossReloadsAndWhileTheGameIsClosed) {
  Data().AddUnlimitedInstantCook(2);
  driver->Wait(0.5);
  Data().SaveData();
  Data().LoadLocalData();
  // The booster follows the clock and not the game's time scale: of 120 s about 100 remain after
  // 20.5 s, although the game stands still and the save was reloaded.
  Time::SetScale(0);
  driver->Wait(20);
  EXPECT_NEAR(Data().gameData.unlimitedInstantCookTime, 100, 1);
  options.clock = "2026-03-01T10:01:00+02:00";
  Launch();
  EXPECT_NEAR(Data().gameData.unlimitedInstantCookTime, 60, 1);
}

TEST_F(WalletTest, AnUnlimitedBoosterIsUsedWithoutTouchingTheStock) {
  int uses = 0;
  const Listener listener(CookingMessageType::OnUseItem, [&](const Message&) { ++uses; });
  Data().AddItem(ItemId::kInstantCook, 2);
  Data().AddItem(ItemId::kAutoServe, 2);
  Data().AddUnlimitedInstantCook(1);
  Data().UseItem(ItemId::kInstantCook, 1);
  // Using more than there is leaves 0 and not -3, and the five are announced in a single message.
  Data().UseItem(ItemId::kAutoServe, 5);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kInstantCook), 2);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kAutoServe), 0);
  EXPECT_EQ(uses, 2);
  EXPECT_TRUE(Data().HasClaimFree(7)) << "an unknown item has no free claim";
}

TEST_F(WalletTest, PurchasesMoveTheRank) {
  struct Case {
    int rank;
    int adsWatched;
    float purchase;
    int expected;
  };
  // From rank 0 a purchase of 5 leads straight to 2, and from 2 to 3. A small one leaves rank 2
  // alone, but takes rank 3 down to 2 after 21 watched ads. Rank 5 does not rise further.
  for (const Case& c :
       {Case{0, 0, 5, 2}, Case{2, 0, 0.99f, 2}, Case{2, 0, 5, 3}, Case{3, 21, 0.99f, 2}, Case{5, 0, 99, 5}}) {
    Data().SetRank(c.rank);
    // Cleared so that the purchase of one case does not count towards the next.
    Data().gameData.IapDaily = 0;
    prefs::kTotalWatchedAds.Set(c.adsWatched);
    Data().AddIapDaily(c.purchase);
    EXPECT_EQ(Data().Rank(), c.expected) << c.rank << " + " << c.purchase;
  }
}

TEST_F(WalletTest, ThePiggyBankHasACapacityAtEveryLevel) {
  struct Case {
    int level, read, capacity;
  };
  for (const Case& c : {Case{0, 1, 120}, Case{2, 2, 320}, Case{5, 5, 3000}, Case{6, 5, 3000}, Case{9, 5, 3000}}) {
    Data().SetPbLevel(c.level);
    // More than any level holds, so what is read back is the capacity itself.
    Data().SetPbRuby(9999);
    EXPECT_EQ(Data().PbLevel(), c.read) << c.level;
    EXPECT_EQ(Data().PbRuby(), c.capacity);
    EXPECT_TRUE(Data().IsFullPB());
    // Set past SetPbLevel, to show that reading also holds the level between 1 and 5.
    Data().gameData.pbLevel = c.level;
    EXPECT_EQ(Data().PbLevel(), c.read) << "a saved " << c.level;
  }
}

TEST_F(WalletTest, ThePayingClassFollowsPurchasesOrElseKeys) {
  PlayerClassifyController& classify = *PlayerClassifyController::instance;
  // Gives the class, the paying type and the class used for packs, in that order.
  const auto describe = [&](float total) {
    Data().gameData.userIapValue = total;
    classify.UpdatePlayerClassifyLevel();
    return fmt::format("{} {} {}", classify.GetPlayerClassifyLevel(), prefs::kPayingType.Get(),
                       classify.GetPlayerClassifyLevelForPack());
  };
  PassLevels(1, 9);
  EXPECT_EQ(describe(0), "0 f1 0");
  PassLevels(1, 15);
  PassLevels(2, 30);
  PassLevels(3, 24);
  EXPECT_EQ(describe(0), "1 f2 1");
  // The 25th level of restaurant 3 is what lifts the class from 1 to 2 while nothing has been
  // bought.
  PassLevels(3, 25);
  EXPECT_EQ(describe(0), "2 f3 1");
  // Once something is bought the total decides, and a limit has to be exceeded: 300 is still i150,
  // and 300.01 is i300.
  EXPECT_EQ(describe(3), "3 i1 2");
  EXPECT_EQ(describe(5.99f), "4 i3 3");
  EXPECT_EQ(describe(300), "8 i150 3");
  EXPECT_EQ(describe(300.01f), "9 i300 3");

  // Even the highest total does not meet this requirement, while the RemoveAds mark does.
  EXPECT_FALSE(classify.IsPassRemoveAdsRequirement());
  Data().gameData.RemoveAds = 1;
  EXPECT_TRUE(classify.IsPassRemoveAdsRequirement());
}

}  // namespace
}  // namespace pan
