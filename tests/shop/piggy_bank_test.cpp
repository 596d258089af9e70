/*
 * Checks the piggy bank's rules on the player's data alone, without a menu: when it may be bought,
 * how its cycle runs down and what a purchase changes. Account takes elapsed time off the cycle,
 * Refresh renews it at most once per launch, and an order pays out the rubies, raises the level
 * and starts the next cycle. The tests hand in their own times, and kill the game where a value
 * has to come back from the save.
 */
#include "shop/piggy/piggy_bank.h"

#include "core/prefs.h"
#include "play/play_prefs.h"
#include "support/player_test.h"

namespace pan {
namespace {

using PiggyBankTest = PlayerTest;

// The quarter second has an exact binary form, so the sums with 1.5 and 3 below carry no rounding
// error.
constexpr double kNow = 900'000'000.25;

TEST_F(PiggyBankTest, TheBankMayBeBoughtFromThreeFifthsInWholeRubies) {
  struct Case {
    int capacity, threshold;
  };
  // Three fifths of 120 are 72: a bank of 72 may be bought, one of 71 may not.
  for (const Case& c : {Case{120, 72}, Case{320, 192}, Case{600, 360}, Case{1200, 720}, Case{3000, 1800}}) {
    EXPECT_EQ(PiggyBank::BuyThreshold(c.capacity), c.threshold);
    EXPECT_TRUE(PiggyBank::CanBuy(c.threshold, c.capacity)) << c.capacity;
    EXPECT_FALSE(PiggyBank::CanBuy(c.threshold - 1, c.capacity)) << c.capacity;
  }
  EXPECT_EQ(PiggyBank::Countdown(86399), "23:59:59");
  EXPECT_EQ(PiggyBank::Countdown(3725), "01:02:05");
  EXPECT_EQ(PiggyBank::Countdown(-4), "00:00:00");
}

TEST_F(PiggyBankTest, ACycleCountsWholeSecondsAndAnExpiredOneEmptiesTheBank) {
  // A new save renews at once.
  EXPECT_TRUE(PiggyBank::Refresh(Data(), kNow));
  EXPECT_EQ(Data().gameData.pbTimeDuration, 86400);
  Data().SetPbRuby(100);

  // Two ticks of 1.5 s count 1 s each: the fraction is dropped every time.
  PiggyBank::Account(Data(), kNow + 1.5);
  // Counted from the tick before, 1.5 s give 1 s again; a single tick over the whole 3 s would
  // have left 86397.
  PiggyBank::Account(Data(), kNow + 3);
  EXPECT_EQ(Data().gameData.pbTimeDuration, 86398);

  // Renewed once per launch or purchase: a cycle that runs out in the same run keeps its rubies.
  EXPECT_FALSE(PiggyBank::Refresh(Data(), kNow + 90'000));
  EXPECT_EQ(Data().PbRuby(), 100);

  prefs::kOpenFullPiggy.Set(1);
  Data().SaveData(true);
  Kill();
  // The kill makes this a new launch, so the moment that was refused above now renews: 90000 s
  // have passed in a cycle of 86400.
  EXPECT_TRUE(PiggyBank::Refresh(Data(), kNow + 90'000));
  Kill();
  EXPECT_EQ(Data().PbRuby(), 0) << "saved";
  EXPECT_EQ(Data().gameData.pbTimeDuration, 86400);
  EXPECT_EQ(prefs::kOpenFullPiggy.Get(), 0);
}

TEST_F(PiggyBankTest, BreakingOpenPaysOnceRaisesTheLevelToTheLastAndStartsTheNextCycle) {
  Data().SetPbLevel(4);
  Data().SetPbRuby(1200);
  Data().gameData.pbTimeDuration = 5000;
  Data().isFirstOpenPB = false;
  prefs::kOpenFullPiggy.Set(1);
  const int rubies = Data().Ruby();

  PlaceOrder(PiggyBank::ProductId(4), PiggyBank::Order(Data()));
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 1200);
  EXPECT_EQ(Data().PbLevel(), 5);
  EXPECT_EQ(Data().PbRuby(), 0);
  EXPECT_EQ(prefs::kHasBuyPiggy.Get(), 1);
  EXPECT_EQ(Data().gameData.pbTimeDuration, PiggyBank::kCycleSeconds) << "the purchase starts a new cycle";
  EXPECT_EQ(prefs::kOpenFullPiggy.Get(), 0) << "and a new cycle may announce a full bank again";

  // A purchase at the last level stays there, and its cycle's rubies are not wiped by the next set-up.
  Data().SetPbRuby(3000);
  PlaceOrder(PiggyBank::ProductId(5), PiggyBank::Order(Data()));
  EXPECT_EQ(Data().PbLevel(), 5);
  EXPECT_EQ(Data().CurrentPbStorage(), 3000);
  Data().SetPbRuby(40);
  EXPECT_FALSE(PiggyBank::Refresh(Data(), TimeStamp::LocalNow()));
  EXPECT_EQ(Data().PbRuby(), 40);
  // The two purchases pay 1200 and 3000; the 40 rubies of the running cycle stay in the bank.
  EXPECT_EQ(Data().Ruby(), rubies + 4200);
}

TEST_F(PiggyBankTest, TheButtonWaitsForRubiesAfterTheOpeningLevel) {
  Data().gameData.pbTimeDuration = 100;
  Data().SetPbRuby(0);
  PassLevels(1, 5);
  EXPECT_FALSE(PiggyBank::IsButtonShown(Data())) << "empty";
  Data().SetPbRuby(10);
  EXPECT_TRUE(PiggyBank::IsButtonShown(Data()));
  Data().SetPbRuby(120);
  Data().gameData.pbTimeDuration = 0;
  EXPECT_FALSE(PiggyBank::IsButtonShown(Data())) << "full with its time up";
}

}  // namespace
}  // namespace pan
