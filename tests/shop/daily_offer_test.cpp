/*
 * Tests the daily offer: two packs chosen by the player's rank, one free video, and the map button
 * that counts down to midnight. The fixture shows the map first, since the offer is opened through
 * its menu, and the tests then buy or watch and compare the player's balance. What has been taken
 * is kept in preferences together with the day, so the tests reach a new day by moving the clock
 * or by changing the stored day.
 */
#include "shop/daily/daily_offer.h"

#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "engine/time/wall_clock.h"
#include "platform/purchase_button.h"
#include "platform/scripted/script.h"
#include "support/home_test.h"

namespace pan {
namespace {

constexpr char kProduct[] = "com.ruvo.cooking.zentrova.dailyoffer";

class DailyOfferTest : public HomeTest {
 protected:
  DailyOfferTest() {
    ShowMapAfter({2, 6});
    // Ads and orders succeed unless a test says otherwise.
    Script::Get().ad = AdOutcome::Complete;
    Script::Get().store = StoreOutcome::Complete;
  }

  void Open() {
    Menu().OpenPopup(Template("DailyOfferPanel"));
    driver->Wait(kSettled);
  }
  /// The products of the two rows on show.
  std::vector<std::string> Products() const {
    std::vector<std::string> products;
    for (const auto& button : FindNode("DailyOfferPanel/Body/Packs")->GetAllInChildren<PurchaseButton>()) {
      products.push_back(button->ProductId());
    }
    return products;
  }
  static int Today() { return WallClock::LocalNow().DayOfYear(); }
};

TEST_F(DailyOfferTest, TheRankPicksTwoNeighbouringPacks) {
  // The first pack is the rank held between 1 and 4: rank 0 shows packs 01 and 02, rank 3 shows 03
  // and 04, and rank 5 stays at 04 and 05.
  for (const auto& [rank, first] : std::map<int, int>{{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}}) {
    Data().SetRank(rank);
    Open();
    EXPECT_THAT(Products(),
                testing::ElementsAre(fmt::format("{}0{}", kProduct, first), fmt::format("{}0{}", kProduct, first + 1)))
        << "rank " << rank;
    Back();
  }
}

TEST_F(DailyOfferTest, APackIsGrantedOnceSavedAndCoveredUntilTheNextDay) {
  Open();
  const int rubies = Data().Ruby();
  const int gold = Data().Gold();
  Script::Get().store = StoreOutcome::Cancel;
  Tap("DailyOfferPack1/Buy");
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_THAT(driver->Panels(), testing::Contains("DailyOfferPanel"));

  Script::Get().store = StoreOutcome::Complete;
  Tap("DailyOfferPack1/Buy");
  EXPECT_THAT(driver->Panels(), testing::Not(testing::Contains("DailyOfferPanel"))) << "a purchase closes the offer";
  Kill();
  // Read after the kill, so the grant must have been saved by the time the offer closed.
  EXPECT_EQ(Data().Ruby(), rubies + 160);
  EXPECT_EQ(Data().Gold(), gold + 4000);
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, 30 * 60);
  EXPECT_EQ(Data().Rank(), 1) << "2.99 passes the first threshold";
  EXPECT_EQ(IntPref("DailyOffer1").Get(), 1);

  ShowMapAfter({2, 6});
  Open();
  // The purchase raised the rank to 1, which picks the same two packs as rank 0, so the bought one
  // is still on show under its cover.
  EXPECT_TRUE(driver->Sees("DailyOfferPack1/Bought"));
  EXPECT_FALSE(driver->CanTap("DailyOfferPack1/Buy"));
  EXPECT_TRUE(driver->CanTap("DailyOfferPack0/Buy"));
  Back();

  driver->Skip(kSecondsPerDay);
  Open();
  EXPECT_FALSE(driver->Sees("DailyOfferPack1/Bought"));
  EXPECT_TRUE(driver->CanTap("DailyOfferPack1/Buy"));
}

TEST_F(DailyOfferTest, ANewDayOffersTheVideoAgainAtItsFirstOpening) {
  // A stored day that differs from today makes the next opening the first of a new day. Yesterday
  // serves, except on 1 January, where the subtraction would give 0 and day 2 is stored instead.
  prefs::kDayOfYear.Set(Today() == 1 ? 2 : Today() - 1);
  // Marks the video as taken, which the opening below has to undo.
  IntPref("watched_daily_ads").Set(1);
  Open();
  ASSERT_FALSE(driver->Sees("Free/Taken"));

  const int rubies = Data().Ruby();
  const int gold = Data().Gold();
  Tap("Free/Watch");
  EXPECT_EQ(Data().Ruby(), rubies + 5);
  EXPECT_EQ(Data().Gold(), gold + 200);
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, 10 * 60);
  EXPECT_EQ(prefs::kTotalWatchedAds.Get(), 1);
  EXPECT_TRUE(driver->Sees("Free/Taken"));
  EXPECT_FALSE(driver->CanTap("Free/Watch")) << "one video a day";
}

TEST_F(DailyOfferTest, AVideoOnTheTwentyFirstDayLowersTheRank) {
  Data().SetRank(3);
  // With 20 videos counted, the next one is the 21st: it takes the rank from 3 to 2 and sets the
  // count back to 0. At one video a day, the count is also one of days.
  prefs::kTotalWatchedAds.Set(20);
  Open();
  Tap("Free/Watch");
  EXPECT_EQ(Data().Rank(), 2);
  EXPECT_EQ(prefs::kTotalWatchedAds.Get(), 0);
}

TEST_F(DailyOfferTest, TheButtonCountsDownToMidnightAndHidesOnceAllIsTaken) {
  ASSERT_TRUE(driver->Sees("DailyOfferButton"));
  const std::string shown = TextOf("DailyOfferButton/Timer/Time");
  EXPECT_THAT(shown, testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
  // Each purchase closes the offer, which hands back to the chain of the app's start: the daily reward comes next.
  for (const char* buy : {"DailyOfferPack0/Buy", "DailyOfferPack1/Buy", "Free/Watch"}) {
    Tap("DailyOfferButton");
    Tap(buy);
    while (!driver->Panels().empty()) Back();
  }
  // The button and its corner go only after both packs and the video have been taken.
  EXPECT_FALSE(driver->Sees("DailyOfferButton"));
  EXPECT_FALSE(driver->Sees("DailyOfferCorner"));

  // Lands five seconds past midnight. The wait after it runs the game on, so that the button can
  // notice the new day.
  driver->Skip(daily_offer::SecondsToMidnight() + 5);
  driver->Wait(1.5);
  EXPECT_TRUE(driver->Sees("DailyOfferButton")) << "tomorrow's offer";
}

TEST_F(DailyOfferTest, APackWithoutEnergyLeavesTheEnergyDisplayRunning) {
  Data().gameData.energy = 1;
  // The refill starts counting at this moment from one energy, and the 30 minutes skipped below
  // bring exactly one more.
  Data().SetEnergyTimeStamp(TimeStamp::UtcNow());
  Open();
  // This pack grants no unlimited energy, so buying it must not stop the refill count on display.
  Tap("DailyOfferPack0/Buy");
  driver->Skip(30 * 60);
  driver->Wait(2);
  EXPECT_EQ(TextOf("Line/Count"), "2") << "the refill goes on counting";
}

}  // namespace
}  // namespace pan
