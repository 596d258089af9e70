/*
 * Checks the seasonal offer at three levels: the stage rules called with made-up times, the
 * countdown text, and the menu driven by taps. The rule tests hand the current moment in as a
 * number, so windows of days go by without waiting. StartSeason has to succeed first; the later
 * queries build on it, on the bought flags and on the player's data. The menu tests go through the
 * button, the panel and the scripted store, then read the same flags.
 */
#include "shop/winter/winter_pack.h"

#include "core/time/time_stamp.h"
#include "lab/menu_visit.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "shop/offer_clock.h"
#include "support/home_test.h"

namespace pan {
namespace {

class WinterPackTest : public PlayerTest {
 protected:
  static void PassFourthLevel() { lab::PassLevelsUpTo({1, 4}); }
  /// As before the season.
  static void ForgetThePack() {
    // StartSeason succeeds once a season, so a test that starts it a second time needs this reset,
    // bought flags of panels 0 to 3 included.
    prefs::kWinterPack.Set(0);
    prefs::kHasBuyWinterPack.Set(0);
    for (int panel = 0; panel < 4; ++panel) prefs::WinterBought(panel).Set(0);
  }
  static double At(int month, int day) { return TimeStamp::ConvertToUnixTime(DateTime(2026, month, day, 12)); }
  static double Day() { return WinterStages::LifeTimeOf(0); }
};

TEST_F(WinterPackTest, TheSeasonStartsTheFirstStageWhichHandsOverToASecondThatComesBack) {
  PassFourthLevel();
  EXPECT_FALSE(WinterStages::StartSeason(At(7, 1))) << "not in summer";
  const double start = At(12, 20);
  ASSERT_TRUE(WinterStages::StartSeason(start));
  EXPECT_FALSE(WinterStages::StartSeason(start + 10)) << "once a season";

  WinterOffer offer = WinterStages::CalculateTimeAndDisplay(start + 100, false);
  EXPECT_TRUE(offer.isShown);
  EXPECT_EQ(offer.panel, 0);
  EXPECT_EQ(offer.tag, "85%\noff");
  // A Unix time in 2026 lies between 2^30 and 2^31, where neighbouring floats are 128 apart. A
  // stamp rounded to the nearest can thus be off by up to 64 seconds, which sets the tolerance.
  EXPECT_NEAR(offer.SecondsLeft(start + 100), WinterStages::LifeTimeOf(0) - 100, 64) << "stamps are kept as floats";

  // The extra 100 seconds exceed that rounding error, so the first window is over however its
  // stamp was rounded.
  const double second = start + WinterStages::LifeTimeOf(0) + 100;
  offer = WinterStages::CalculateTimeAndDisplay(second, true);
  EXPECT_EQ(offer.panel, 1);
  EXPECT_EQ(offer.tag, "95%\noff");
  EXPECT_EQ(prefs::kHasShowPack2.Get(), 1);
  EXPECT_NEAR(offer.SecondsLeft(second), WinterStages::LifeTimeOf(1), 64) << "its window starts with it";

  const double again = second + WinterStages::LifeTimeOf(1) + 100;
  offer = WinterStages::CalculateTimeAndDisplay(again, true);
  EXPECT_TRUE(offer.isShown);
  EXPECT_EQ(offer.panel, 1);
  EXPECT_NEAR(offer.SecondsLeft(again), WinterStages::LifeTimeOf(1), 64) << "a window that ran out starts again";
}

// Three days are 259200 seconds. At the payers' limit plus 100 seconds the first window is over
// and the second is running, so a refusal there comes from the payment and not from an ended
// offer.
TEST_F(WinterPackTest, ThePackIsOnlyForPlayersPastTheFourthLevelAndAPayerLosesItAfterThreeDays) {
  // Windows of three days each, so that the payers' limit falls inside the first two stages.
  Launch({{"iap_packs", R"({"packs": [{"id": "com.ruvo.cooking.zentrova.winter1", "lifeTime": 259200},
                                      {"id": "com.ruvo.cooking.zentrova.winter2", "lifeTime": 259200}]})"}});
  EXPECT_FALSE(WinterStages::StartSeason(At(1, 10))) << "not before the fourth level";

  PassFourthLevel();
  const double start = At(1, 10);
  ASSERT_TRUE(WinterStages::StartSeason(start));
  EXPECT_TRUE(WinterStages::CanDisplayPack(start + WinterStages::kPayersWindow + 100)) << "a player who never paid";
  // The moment just accepted is refused two checks later, with this amount as the sole change.
  Data().gameData.userIapValue = 4.99f;
  EXPECT_TRUE(WinterStages::CanDisplayPack(start + WinterStages::kPayersWindow - 100));
  EXPECT_FALSE(WinterStages::CanDisplayPack(start + WinterStages::kPayersWindow + 100));
  EXPECT_FALSE(WinterStages::CalculateTimeAndDisplay(start + WinterStages::kPayersWindow + 100, true).isShown);
}

TEST_F(WinterPackTest, ABoughtPackLeadsToItsLastOfferUntilThatIsBoughtToo) {
  // Bought panel 0 leads to panel 2, and panel 1 to panel 3. Each round starts from cleared flags,
  // or the first round's purchases would still count in the second.
  for (const auto& [bought, last] : std::vector<std::pair<int, int>>{{0, 2}, {1, 3}}) {
    PassFourthLevel();
    ForgetThePack();
    const double start = At(12, 5);
    ASSERT_TRUE(WinterStages::StartSeason(start));
    // The two flags are written by hand here; the menu test below shows that a completed purchase
    // sets both.
    prefs::WinterBought(bought).Set(1);
    prefs::kHasBuyWinterPack.Set(1);
    EXPECT_TRUE(WinterStages::CanShowPackSweet());

    WinterOffer offer = WinterStages::CalculateTimeAndDisplay(start + 100, false);
    EXPECT_TRUE(offer.isShown) << bought;
    EXPECT_EQ(offer.panel, last);
    EXPECT_EQ(offer.tag, "99%\noff");
    const double later = start + WinterStages::LifeTimeOf(last) + 100;
    offer = WinterStages::CalculateTimeAndDisplay(later, true);
    EXPECT_NEAR(offer.SecondsLeft(later), WinterStages::LifeTimeOf(last), 64) << "its window starts again";

    prefs::WinterBought(last).Set(1);
    EXPECT_FALSE(WinterStages::CanDisplayPack(later));
    EXPECT_FALSE(WinterStages::CanShowPackSweet());
  }
}

// 90061 seconds are 25 hours, 1 minute and 1 second: the hours run on past 24 instead of turning
// into days. Below 3600 the hour field goes, and a negative rest reads as zero.
TEST(WinterCountdownTest, DropsTheHoursBelowAnHourShowsTheWholeSecondsLeftAndStopsAtZero) {
  // The last two lie a few milliseconds after a turn of the second, where a float still holds the whole second before:
  // a countdown read through one lags a second behind, and catches up by two when a frame comes later after a turn.
  for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{{3599, " 59:59"},
                                                                                 {3600, " 01:00:00"},
                                                                                 {90061, " 25:01:01"},
                                                                                 {-5, " 00:00"},
                                                                                 {86399.998, " 23:59:59"},
                                                                                 {259199.995, " 71:59:59"}}) {
    // Near 86400 floats are 1/128 apart, so 86399.998 would round to 86400 and read 24:00:00. The
    // double must be split into its fields unrounded.
    EXPECT_EQ(BlankClock(seconds), text) << seconds;
  }
}

}  // namespace
}  // namespace pan

namespace pan {
namespace {

class WinterMenuTest : public HomeTest {
 protected:
  WinterMenuTest() {
    options.clock = "2026-12-20T12:00:00+01:00";
    Launch();
  }
  void TapTwice(std::string_view target) {
    driver->TapWhenReady(target, 5);
    driver->Tap(target);
    driver->Wait(kSettled);
  }
};

TEST_F(WinterMenuTest, TheButtonOpensItsStageOnceAndAPurchaseGrantsOnceAndLeadsToTheLastPack) {
  ShowMapAfter({1, 8});
  ASSERT_TRUE(driver->Sees("WinterPackButton"));
  EXPECT_EQ(TextOf("WinterPackButton/Tag/Text"), "85%\noff");
  WinterPackController& winter = *FindComponent<WinterPackController>();
  winter.OnClickOpenPanel();
  winter.OnClickOpenPanel();
  driver->Wait(kSettled);
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("WinterPanel1")) << "a double tap opens one panel";

  const Packs catalogue = IAPPackHelper::Catalogue();
  const Pack pack = *catalogue.GetPackById("com.ruvo.cooking.zentrova.winter1");
  const GameData before = Data().gameData;
  Script::Get().store = StoreOutcome::Cancel;
  TapTwice("WinterPanel1/Body/Buy");
  EXPECT_EQ(Data().Ruby(), before.ruby);
  Script::Get().store = StoreOutcome::Complete;
  TapTwice("WinterPanel1/Body/Buy");
  EXPECT_FALSE(driver->Sees("WinterPanel1"));
  Kill();
  // Read after Kill, so the grant has to outlast it. A second grant from the double tap would
  // break the equality.
  EXPECT_EQ(Data().Ruby(), before.ruby + pack.rubyAmount);
  for (size_t i = 0; i < pack.itemIds.size(); ++i) {
    EXPECT_EQ(Data().GetItemQuantity(pack.itemIds[i]), before.GetItemQuantity(pack.itemIds[i]) + pack.itemAmounts[i]);
  }
  EXPECT_EQ(prefs::WinterBought(0).Get(), 1);
  EXPECT_EQ(prefs::kHasBuyWinterPack.Get(), 1);
  EXPECT_TRUE(Data().gameData.IapDaily > 0 || Data().Rank() > before.rank) << "the winter pack feeds the rank";

  ShowMapAfter({1, 8});
  ASSERT_TRUE(driver->Sees("WinterPackButton"));
  // Panel 0 is bought, so panel 2 is on offer now. Node names count from 1, which makes it
  // WinterPanel3.
  EXPECT_EQ(TextOf("WinterPackButton/Tag/Text"), "99%\noff");
  Tap("WinterPackButton");
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("WinterPanel3"));
}

TEST_F(WinterMenuTest, LeavingAsksFirstAndHandsBackToTheChain) {
  ShowMapAfter({1, 8});
  Tap("WinterPackButton");
  // Close asks the question and leaves the panel up. Stay returns to it, and Leave is what ends
  // it; nothing was bought, so the button remains on the map.
  Tap("WinterPanel1/Body/Close");
  EXPECT_TRUE(driver->Sees("Quit"));
  Tap("Stay");
  EXPECT_FALSE(driver->Sees("Quit"));
  EXPECT_TRUE(driver->Sees("WinterPanel1"));
  Tap("WinterPanel1/Body/Close");
  Tap("Leave");
  EXPECT_FALSE(driver->Sees("WinterPanel1"));
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DailyRewardPanel")) << "the chain of the app's start goes on";
  EXPECT_TRUE(FindNode("WinterPackButton")->IsActiveSelf());
}

}  // namespace
}  // namespace pan
