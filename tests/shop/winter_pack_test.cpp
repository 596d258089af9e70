#include "core/time/time_stamp.h"
#include "lab/menu_visit.h"
#include "shop/winter/winter_stages.h"
#include "support/player_test.h"

namespace pan {
namespace {

class WinterPackTest : public PlayerTest {
 protected:
  static void PassFourthLevel() { lab::PassLevelsUpTo({1, 4}); }
  /// As before the season.
  static void ForgetThePack() {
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
  EXPECT_NEAR(offer.SecondsLeft(start + 100), WinterStages::LifeTimeOf(0) - 100, 64) << "stamps are kept as floats";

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

TEST_F(WinterPackTest, ThePackIsOnlyForPlayersPastTheFourthLevelAndAPayerLosesItAfterThreeDays) {
  // Windows of three days each, so that the payers' limit falls inside the first two stages.
  Launch({{"iap_packs", R"({"packs": [{"id": "com.ruvo.cooking.zentrova.winter1", "lifeTime": 259200},
                                      {"id": "com.ruvo.cooking.zentrova.winter2", "lifeTime": 259200}]})"}});
  EXPECT_FALSE(WinterStages::StartSeason(At(1, 10))) << "not before the fourth level";

  PassFourthLevel();
  const double start = At(1, 10);
  ASSERT_TRUE(WinterStages::StartSeason(start));
  EXPECT_TRUE(WinterStages::CanDisplayPack(start + WinterStages::kPayersWindow + 100)) << "a player who never paid";
  Data().gameData.userIapValue = 4.99f;
  EXPECT_TRUE(WinterStages::CanDisplayPack(start + WinterStages::kPayersWindow - 100));
  EXPECT_FALSE(WinterStages::CanDisplayPack(start + WinterStages::kPayersWindow + 100));
  EXPECT_FALSE(WinterStages::CalculateTimeAndDisplay(start + WinterStages::kPayersWindow + 100, true).isShown);
}

TEST_F(WinterPackTest, ABoughtPackLeadsToItsLastOfferUntilThatIsBoughtToo) {
  for (const auto& [bought, last] : std::vector<std::pair<int, int>>{{0, 2}, {1, 3}}) {
    PassFourthLevel();
    ForgetThePack();
    const double start = At(12, 5);
    ASSERT_TRUE(WinterStages::StartSeason(start));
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

TEST(WinterCountdownTest, DropsTheHoursBelowAnHourAndStopsAtZero) {
  for (const auto& [seconds, text] : std::vector<std::pair<double, std::string>>{
           {3599, " 59:59"}, {3600, " 01:00:00"}, {90061, " 25:01:01"}, {-5, " 00:00"}}) {
    EXPECT_EQ(WinterCountdown(seconds), text) << seconds;
  }
}

}  // namespace
}  // namespace pan
