/*
 * Tests how win rates, combos and other totals turn into titles. The values are written into the
 * save and preferences or come from simulated games, and the title keys are read back without a
 * menu. Two sources are compared: the achievements, which add up the restaurants' certificates,
 * and the title list, which asks for stars and reads the profile.
 */
#include "core/prefs.h"
#include "progression/titles/achivement_controller.h"
#include "progression/titles/title_list.h"
#include "support/player_test.h"

namespace pan {
namespace {

using Achievements = AchivementController;
using TitlesTest = PlayerTest;

TEST_F(TitlesTest, StartsAndWinsMakeTheWinRateAndItsTitle) {
  struct Case {
    int wins, starts, rate;
    const char* title;
  };
  int chapter = 0;
  // Rates are cut off, not rounded: 2 of 3 is 66. For 53 of 100 the result is 52, as 0.53 in
  // single precision lies just below its value. No starts give 0 instead of a division by zero.
  // Titles change at 70, 80 and 90.
  for (const Case& each : {Case{0, 3, 0, "protential_chef"},
                           {2, 3, 66, "protential_chef"},
                           {7, 10, 70, "talent_chef"},
                           {8, 10, 80, "master_chef"},
                           {9, 10, 90, "king_chef"},
                           {53, 100, 52, "protential_chef"},
                           {1, 0, 0, "protential_chef"}}) {
    // A new chapter for each case, so its record starts empty.
    ++chapter;
    for (int i = 0; i < each.starts; ++i) Achievements::OnGameStart(chapter);
    for (int i = 0; i < each.wins; ++i) Achievements::AddCertificateValue(chapter, 1, 2, 3);
    const CertificateData& record = Data().gameData.GetCertificateDataAtRes(chapter);
    EXPECT_EQ(std::tuple(record.winRate, record.combo, record.like, record.food),
              std::tuple(each.rate, each.wins, 2 * each.wins, 3 * each.wins));
    EXPECT_EQ(Achievements::GetWinrateCerti(chapter).key, each.title);
  }
}

TEST_F(TitlesTest, EachSlotOpensAtItsThreshold) {
  GameData& save = Data().gameData;
  const auto titles = [] {
    std::string keys;
    for (int slot = 0; slot < TitleSlot::kCount; ++slot) keys += Achievements::GetAchievement(slot) + ",";
    return keys;
  };
  // Every total is one short, summed over both restaurants: 60 + 39 combos make 99 and 30 + 19
  // flash hands 49. The increments below bring them to 100 and 50.
  save.certificateDatas = {{.resId = 1, .combo = 60, .flashHand = 30}, {.resId = 2, .combo = 39, .flashHand = 19}};
  save.userIapValue = 999;
  prefs::kRubySpent.Set(1000);
  EXPECT_EQ(titles(), ",,,,,,,");
  EXPECT_FALSE(Achievements::HasAchievement());

  ++save.certificateDatas[1].combo;
  ++save.certificateDatas[1].flashHand;
  ++save.userIapValue;
  prefs::kHasBuyStarterPack.Set(1);
  prefs::kRubySpentTime.Set(static_cast<float>(TimeStamp::UtcNow()));
  Data().SetHighestRestaurant(2);
  EXPECT_EQ(titles(), "protential_chef,combo_beginner,lover,flash_hand,best_friend,play_boy,rick_kid,");

  // The spender's title lasts a week. A float holds a large time stamp only coarsely, so the extra
  // hour keeps the check clear of rounding.
  driver->Skip(kSecondsPerWeek + kSecondsPerHour);
  EXPECT_EQ(Achievements::GetAchievement(TitleSlot::kRubySpender), "");
}

TEST_F(TitlesTest, TheListAsksForEveryStarAndCountsTheProfilesCombos) {
  PassLevels(1, countLevelChap[1], 2);
  EXPECT_FALSE(BestFriendBtnController::GetAchievement(TitleSlot::kWinRate));
  PassLevels(1, countLevelChap[1], 3);
  EXPECT_TRUE(BestFriendBtnController::GetAchievement(TitleSlot::kWinRate));

  Data().gameData.profileDatas.totalCombo = 2000;
  const Title combo = BestFriendBtnController::GetAchievement(TitleSlot::kCombo);
  EXPECT_EQ(combo.key + combo.color, "combo_legendff8024");
  // The list reads the profile's 2000 combos. The certificates hold none, so the achievement stays
  // empty.
  EXPECT_FALSE(Achievements::GetComboCerti());
}

}  // namespace
}  // namespace pan
