#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "engine/time/wall_clock.h"
#include "platform/scripted/script.h"
#include "shop/weekend/bonus_sunday.h"
#include "support/home_test.h"

namespace pan {
namespace {

class BonusSundayTest : public HomeTest {
 protected:
  BonusSundayTest() {
    ShowMapAfter({2, 6});
    Script::Get().store = StoreOutcome::Complete;
  }

  void Open(int rank) {
    Data().SetRank(rank);
    Menu().OpenPopup(Template("BonusSundayPanel"));
    driver->Wait(kSettled);
  }
  void Close() {
    while (!driver->Panels().empty()) Back();
  }
  static std::string Marks() { return StringPref("has_bought_sunday").Get(); }
};

TEST_F(BonusSundayTest, TheRankPicksTheGroup) {
  for (const auto& [rank, group] : std::map<int, int>{{0, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 2}}) {
    Open(rank);
    EXPECT_TRUE(driver->Sees(fmt::format("BonusSundayGroup{}", group))) << "rank " << rank;
    Close();
  }
}

TEST_F(BonusSundayTest, APackIsGrantedOnceAndItsItemCoversEveryPackOfThatItem) {
  Open(0);
  const int rubies = Data().Ruby();
  const int shields = Data().GetItemQuantity(100000);
  Script::Get().store = StoreOutcome::Cancel;
  Tap("SundayPack101/Buy");
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_EQ(Marks(), "");

  Script::Get().store = StoreOutcome::Complete;
  Tap("SundayPack101/Buy");
  EXPECT_THAT(driver->Panels(), testing::Not(testing::Contains("BonusSundayPanel"))) << "a purchase closes the panel";
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 20);
  EXPECT_EQ(Data().GetItemQuantity(100000), shields + 2);
  EXPECT_EQ(Marks(), "100000");

  // The dearest group sells the same item in another pack: it is covered too, and the others are not.
  ShowMapAfter({2, 6});
  Script::Get().store = StoreOutcome::Complete;
  Open(5);
  EXPECT_TRUE(driver->Sees("SundayPack301/Bought"));
  EXPECT_FALSE(driver->CanTap("SundayPack301/Buy"));
  EXPECT_FALSE(driver->Sees("SundayPack303/Bought"));
  Tap("SundayPack303/Buy");
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());
  EXPECT_EQ(Marks(), "100000_110000");
}

TEST_F(BonusSundayTest, MarksAreReadByWholeItemIds) {
  for (const auto& [marks, covered] : std::map<std::string, bool>{
           {"", false}, {"100000", true}, {"1000000", false}, {"10000", false}, {"130000_100000", true}}) {
    StringPref("has_bought_sunday").Set(marks);
    EXPECT_EQ(bonus_sunday::IsItemBought(100000), covered) << '"' << marks << '"';
  }
}

TEST_F(BonusSundayTest, ThePeriodRunsADayFromItsResetNotToMidnight) {
  double& stamp = Data().GetGameData().bonusSundayTimeStamp;
  StringPref("has_bought_sunday").Set("100000");
  stamp = TimeStamp::LocalNow() - kSecondsPerDay + 60;
  const double kept = stamp;
  Open(0);
  EXPECT_TRUE(driver->Sees("SundayPack101/Bought")) << "a day has not passed";
  EXPECT_EQ(stamp, kept);
  Close();

  stamp = TimeStamp::LocalNow() - kSecondsPerDay - 60;
  Open(0);
  EXPECT_FALSE(driver->Sees("SundayPack101/Bought"));
  EXPECT_EQ(Marks(), "");
  EXPECT_NEAR(stamp, TimeStamp::LocalNow(), 5);
}

TEST_F(BonusSundayTest, ClosingHandsToTheDailyReward) {
  Open(0);
  Back();
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DailyRewardPanel"));
}

TEST_F(BonusSundayTest, TheButtonShowsOnSundaysOnly) {
  const int today = static_cast<int>(WallClock::LocalNow().DayOfWeek());
  const double toMidnight = SecondsToLocalMidnight();
  // To the next Sunday's noon, or to Monday's.
  const int daysToSunday = (7 - today) % 7;
  if (daysToSunday > 0) driver->Skip(toMidnight + (daysToSunday - 1) * kSecondsPerDay + 12 * kSecondsPerHour);
  driver->Wait(1.5);
  ASSERT_EQ(WallClock::LocalNow().DayOfWeek(), Weekday::Sunday);
  EXPECT_TRUE(driver->Sees("BonusSundayButton"));
  EXPECT_THAT(TextOf("BonusSundayButton/Timer/Time"), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
  Tap("BonusSundayButton");
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("BonusSundayPanel"));
  Close();

  driver->Skip(SecondsToLocalMidnight() + kSecondsPerHour);
  driver->Wait(1.5);
  EXPECT_FALSE(driver->Sees("BonusSundayButton"));
  EXPECT_FALSE(driver->Sees("BonusSundayCorner"));
}

}  // namespace
}  // namespace pan
