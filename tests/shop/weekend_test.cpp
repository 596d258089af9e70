/*
 * Checks the two weekend offers through their panels, their menu buttons and the marks they store.
 * Both fixtures show the map and set a store that completes; Open then sets the rank before the
 * panel, since the rank picks the packs on sale. Purchases, draws and the redraw price are kept in
 * preferences and the start of a period in the game data, so a test can set up a situation by
 * writing those before it opens the panel. After Kill() a test that goes on has to show the map
 * again, and set the store again if it buys.
 */
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/time/wall_clock.h"
#include "platform/scripted/script.h"
#include "shop/weekend/bonus_sunday.h"
#include "shop/weekend/special_weekend.h"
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
    // Has to come before the panel opens, because the group is chosen from the rank at that time.
    Data().SetRank(rank);
    Menu().OpenPopup(Template("BonusSundayPanel"));
    driver->Wait(kSettled);
  }
  // Closing one panel can bring up the next, as the Sunday panel does with the daily reward, so a
  // single Back() wouldn't be enough.
  void Close() {
    while (!driver->Panels().empty()) Back();
  }
  static std::string Marks() { return StringPref("has_bought_sunday").Get(); }
};

TEST_F(BonusSundayTest, TheRankPicksTheGroup) {
  // Covers both sides of each step between groups: rank 2 still gets group 0, rank 3 gets group 1,
  // and 4 and 5 share group 2.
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
  // A cancelled order must leave no mark either, or the pack would be shown as bought without
  // having been paid for.
  EXPECT_EQ(Marks(), "");

  Script::Get().store = StoreOutcome::Complete;
  Tap("SundayPack101/Buy");
  EXPECT_THAT(driver->Panels(), testing::Not(testing::Contains("BonusSundayPanel"))) << "a purchase closes the panel";
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 20);
  EXPECT_EQ(Data().GetItemQuantity(100000), shields + 2);
  // The mark is the id of the item, not of the pack, which is what lets one purchase cover packs
  // in other groups.
  EXPECT_EQ(Marks(), "100000");

  // The dearest group sells the same item in another pack: it is covered too, and the others are not.
  ShowMapAfter({2, 6});
  // The launch after Kill() brings back the script's own store outcome, so the one set in the
  // constructor no longer holds.
  Script::Get().store = StoreOutcome::Complete;
  Open(5);
  EXPECT_TRUE(driver->Sees("SundayPack301/Bought"));
  EXPECT_FALSE(driver->CanTap("SundayPack301/Buy"));
  EXPECT_FALSE(driver->Sees("SundayPack303/Bought"));
  Tap("SundayPack303/Buy");
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());
  // A further purchase is appended after an underscore, and the earlier mark stays.
  EXPECT_EQ(Marks(), "100000_110000");
}

TEST_F(BonusSundayTest, MarksAreReadByWholeItemIds) {
  // A plain search for the text 100000 would also find it inside 1000000, so the ids have to be
  // compared whole. The last case has the id in second place, after the separator.
  for (const auto& [marks, covered] : std::map<std::string, bool>{
           {"", false}, {"100000", true}, {"1000000", false}, {"10000", false}, {"130000_100000", true}}) {
    StringPref("has_bought_sunday").Set(marks);
    EXPECT_EQ(bonus_sunday::IsItemBought(100000), covered) << '"' << marks << '"';
  }
}

TEST_F(BonusSundayTest, ThePeriodRunsADayFromItsResetNotToMidnight) {
  // A reference into the live game data: writing it sets up the age of the period, and reading it
  // later shows what opening the panel did to it.
  double& stamp = Data().GetGameData().bonusSundayTimeStamp;
  StringPref("has_bought_sunday").Set("100000");
  // One minute short of a full day, so the period still runs, even if midnight has passed since.
  stamp = TimeStamp::LocalNow() - kSecondsPerDay + 60;
  const double kept = stamp;
  Open(0);
  EXPECT_TRUE(driver->Sees("SundayPack101/Bought")) << "a day has not passed";
  // Opening the panel within the period must not renew the stamp, or a player who keeps coming
  // back would never see it end.
  EXPECT_EQ(stamp, kept);
  Close();

  // One minute over a day: opening the panel now clears the marks and starts a new period.
  stamp = TimeStamp::LocalNow() - kSecondsPerDay - 60;
  Open(0);
  EXPECT_FALSE(driver->Sees("SundayPack101/Bought"));
  EXPECT_EQ(Marks(), "");
  // The panel was given time to settle after it took the stamp, so a few seconds of difference are
  // allowed.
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
  // The time to midnight already covers the first day, hence the minus one: from a Wednesday it
  // reaches Thursday 00:00, three days more make Sunday 00:00, and twelve hours lead to noon.
  if (daysToSunday > 0) driver->Skip(toMidnight + (daysToSunday - 1) * kSecondsPerDay + 12 * kSecondsPerHour);
  driver->Wait(1.5);
  ASSERT_EQ(WallClock::LocalNow().DayOfWeek(), Weekday::Sunday);
  EXPECT_TRUE(driver->Sees("BonusSundayButton"));
  EXPECT_THAT(TextOf("BonusSundayButton/Timer/Time"), testing::MatchesRegex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"));
  Tap("BonusSundayButton");
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("BonusSundayPanel"));
  Close();

  // One hour into Monday, well clear of the change of day.
  driver->Skip(SecondsToLocalMidnight() + kSecondsPerHour);
  driver->Wait(1.5);
  EXPECT_FALSE(driver->Sees("BonusSundayButton"));
  EXPECT_FALSE(driver->Sees("BonusSundayCorner"));
}

}  // namespace
}  // namespace pan

namespace pan {
namespace {

class SpecialWeekendTest : public HomeTest {
 protected:
  SpecialWeekendTest() {
    ShowMapAfter({2, 6});
    Script::Get().store = StoreOutcome::Complete;
  }

  void Open(int rank = 0) {
    Data().SetRank(rank);
    Menu().OpenPopup(Template("SpecialWeekendPanel"));
    driver->Wait(kSettled);
  }
  /// As if the boxes of this period had been opened on these discounts.
  static void Drawn(std::array<int, 3> ratios) {
    // The mark that the boxes were opened isn't enough on its own: each pack also needs its
    // discount, stored under its index, so Drawn({30, 40, 50}) gives pack 1 a discount of 40.
    IntPref("unbox_special_weekend").Set(1);
    for (int pack = 0; pack < 3; ++pack) IntPref(fmt::format("sw_ratio_{}", pack)).Set(ratios[pack]);
  }
  static SpecialWeekendPanelController& Panel() { return *FindComponent<SpecialWeekendPanelController>(); }
  /// The pack copies in the order shown.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    // The order of the children is the order on screen, and each name carries set, pack and
    // discount, so comparing the lists checks all of these together.
    for (const Ref<Node>& pack : FindNode("SpecialWeekendPanel/Body/Sale/Packs")->Children())
      names.push_back(pack->name);
    return names;
  }
  // A missing value reads as 1, the state before any redraw.
  static int Multiplier() { return IntPref("reset_pack_amount", 1).Get(); }
};

TEST(SpecialWeekendRules, DrawsPicksSetsAndTemplates) {
  // The pairs sit on both sides of each limit: rolls 0 to 40 give 30, 41 to 80 give 40, 81 to 90
  // give 50 and 91 to 99 give 60.
  for (const auto& [roll, ratio] :
       std::map<int, int>{{0, 30}, {40, 30}, {41, 40}, {80, 40}, {81, 50}, {90, 50}, {91, 60}, {99, 60}}) {
    EXPECT_EQ(special_weekend::RatioOfRoll(roll), ratio) << "roll " << roll;
  }
  // Ranks share a set two by two, so 2 and 3 both get set 1.
  EXPECT_THAT((std::vector{special_weekend::SetOf(0), special_weekend::SetOf(1), special_weekend::SetOf(2),
                           special_weekend::SetOf(3), special_weekend::SetOf(4), special_weekend::SetOf(5)}),
              testing::ElementsAre(0, 0, 1, 1, 2, 2));
  // Each pack has four templates, one for each discount from 30 to 60. Pack 1 at 50 is 1 * 4 + 2 =
  // 6, and pack 2 at 60 is 2 * 4 + 3 = 11, the last.
  EXPECT_EQ(special_weekend::TemplateIndex(0, 30), 0);
  EXPECT_EQ(special_weekend::TemplateIndex(1, 50), 6);
  EXPECT_EQ(special_weekend::TemplateIndex(2, 60), 11);
}

TEST_F(SpecialWeekendTest, OpeningTheBoxesDrawsShowsAndKeepsThreePacks) {
  Open(2);
  ASSERT_TRUE(driver->Sees("SpecialWeekendPanel/Body/Boxes"));
  EXPECT_FALSE(driver->Sees("SpecialWeekendPanel/Body/Sale"));
  Tap("SpecialWeekendPanel/Body/Boxes");
  driver->Wait(1.5);
  EXPECT_FALSE(driver->Sees("SpecialWeekendPanel/Body/Boxes"));
  std::vector<std::string> expected;
  // The discounts are drawn at random, so the expected names are built from what was stored rather
  // than fixed in the test.
  for (int pack : {2, 1, 0}) {
    const int ratio = special_weekend::Ratio(pack);
    EXPECT_THAT(ratio, testing::AnyOf(30, 40, 50, 60));
    expected.push_back(fmt::format("SpecialWeekend2Pack{}Off{}", pack, ratio));
  }
  EXPECT_EQ(Shown(), expected) << "the rank's set, one template for each discount, packs 2, 1, 0";
  Back();
  while (!driver->Panels().empty()) Back();

  // A second opening must go straight to the same packs; a new draw here would give the player a
  // free redraw.
  Open(2);
  EXPECT_EQ(Shown(), expected) << "the draw stands for the period";
}

TEST_F(SpecialWeekendTest, EveryPackWithTheLargestDiscountWearsItsTag) {
  // Two packs tie for the largest discount, so a search that stops at the first one would leave
  // pack 2 with the plain tag.
  Drawn({60, 30, 60});
  Open(0);
  const Picture best("shop/weekend:tag-best");
  const Picture other("shop/weekend:tag");
  EXPECT_EQ(FindNode("SpecialWeekend1Pack0Off60/Tag")->Require<Image>().picture, best);
  EXPECT_EQ(FindNode("SpecialWeekend1Pack1Off30/Tag")->Require<Image>().picture, other);
  EXPECT_EQ(FindNode("SpecialWeekend1Pack2Off60/Tag")->Require<Image>().picture, best);
}

TEST_F(SpecialWeekendTest, RedrawsCostMoreEachTimeUpToTwentyAndNeedTheRubies) {
  Drawn({30, 30, 30});
  // Four redraws cost 5 + 10 + 15 + 20 = 50 of these 69 rubies, which leaves 19 for a fifth that
  // costs 20 again.
  Data().SetRuby(5 + 10 + 15 + 20 + 20 - 1);
  Open(0);
  for (const int cost : {5, 10, 15, 20}) {
    EXPECT_EQ(TextOf("SpecialWeekendPanel/Body/Sale/Redraw/Price"), std::to_string(cost));
    const int before = Data().Ruby();
    Tap("SpecialWeekendPanel/Body/Sale/Redraw");
    EXPECT_EQ(Data().Ruby(), before - cost);
    EXPECT_EQ(Shown().size(), 3u);
  }
  // It starts at 1 and goes up with each redraw until it stops at 4, which keeps the price at 5 *
  // 4 = 20.
  EXPECT_EQ(Multiplier(), 4);
  EXPECT_EQ(Data().Ruby(), 19);
  const std::vector<std::string> shown = Shown();
  Tap("SpecialWeekendPanel/Body/Sale/Redraw");
  EXPECT_EQ(Data().Ruby(), 19) << "one ruby short";
  EXPECT_EQ(Shown(), shown);
  LeaveShop(ShopTab::Rubies);
}

TEST_F(SpecialWeekendTest, NoRedrawWhileThePacksAreBoxedAndAZeroDiscountIsBoxed) {
  Data().SetRuby(100);
  IntPref("unbox_special_weekend").Set(1);  // drawn, but a discount was lost: no template fits it
  Drawn({40, 0, 50});
  Open(0);
  ASSERT_TRUE(driver->Sees("SpecialWeekendPanel/Body/Boxes"));
  // Called on the controller itself, since the sale that holds the redraw button is hidden while
  // the boxes stand.
  Panel().OnClickReset();
  EXPECT_EQ(Data().Ruby(), 100);

  Tap("SpecialWeekendPanel/Body/Boxes");
  Panel().OnClickReset();  // while the boxes open
  EXPECT_EQ(Data().Ruby(), 100);
  // A refused redraw must not raise the price of the next one either.
  EXPECT_EQ(Multiplier(), 1);
  driver->Wait(1.5);
  EXPECT_EQ(Shown().size(), 3u);
  // Opening the boxes has drawn again and so replaced the missing discount.
  EXPECT_NE(special_weekend::Ratio(1), 0);
}

TEST_F(SpecialWeekendTest, APackIsGrantedOnceEndsTheRedrawsAndHandsToTheDailyReward) {
  Drawn({30, 40, 50});
  Open(0);
  const int rubies = Data().Ruby();
  const int gold = Data().Gold();
  Script::Get().store = StoreOutcome::Cancel;
  Tap("SpecialWeekend1Pack1Off40/Buy");
  EXPECT_EQ(Data().Ruby(), rubies);
  // IsBought takes the index of the pack, 0 to 2, whatever the discount it was sold at.
  EXPECT_FALSE(special_weekend::IsBought(1));

  Script::Get().store = StoreOutcome::Complete;
  Tap("SpecialWeekend1Pack1Off40/Buy");
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DailyRewardPanel"));
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 165);
  EXPECT_EQ(Data().Gold(), gold + 2700);
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, 30 * 60);
  EXPECT_TRUE(special_weekend::IsBought(1));
  // Unlike on Sundays, a purchase covers nothing but its own pack.
  EXPECT_FALSE(special_weekend::IsBought(0));

  ShowMapAfter({2, 6});
  Open(0);
  EXPECT_TRUE(driver->Sees("SpecialWeekend1Pack1Off40/Bought"));
  EXPECT_FALSE(driver->CanTap("SpecialWeekend1Pack1Off40/Buy"));
  // Once a pack is bought the redraw button is gone, so the packs can't be exchanged around the
  // purchase.
  EXPECT_FALSE(driver->Sees("SpecialWeekendPanel/Body/Sale/Redraw"));
}

TEST_F(SpecialWeekendTest, APeriodEndsMoreThanADayAfterItsReset) {
  double& stamp = Data().GetGameData().specialWeekendTimeStamp;
  Drawn({30, 40, 50});
  IntPref("has_bought_sw_2").Set(1);
  // Raised above its starting value, so that the 1 expected at the end can only come from the
  // reset.
  IntPref("reset_pack_amount").Set(3);
  stamp = TimeStamp::LocalNow() - kSecondsPerDay + 60;
  Open(0);
  EXPECT_TRUE(driver->Sees("SpecialWeekend1Pack2Off50/Bought"));
  while (!driver->Panels().empty()) Back();

  stamp = TimeStamp::LocalNow() - kSecondsPerDay - 60;
  Open(0);
  EXPECT_TRUE(driver->Sees("SpecialWeekendPanel/Body/Boxes"));
  EXPECT_FALSE(special_weekend::IsBought(2));
  // A ratio of 0 means that nothing is drawn, and it goes together with the boxes being shown
  // again.
  EXPECT_EQ(special_weekend::Ratio(0), 0);
  EXPECT_EQ(Multiplier(), 1);
}

TEST_F(SpecialWeekendTest, TheButtonShowsAtWeekendsCountingToMonday) {
  const int today = static_cast<int>(WallClock::LocalNow().DayOfWeek());
  // Saturday counts as 6. A Sunday, 0, gives 13 % 7 = 6 days, and a Saturday gives 7 % 7 = 0, so
  // no time is skipped.
  const int daysToSaturday = (6 - today + 7) % 7;
  if (daysToSaturday > 0) driver->Skip(SecondsToLocalMidnight() + (daysToSaturday - 1) * kSecondsPerDay + 3600);
  driver->Wait(1.5);
  ASSERT_EQ(WallClock::LocalNow().DayOfWeek(), Weekday::Saturday);
  EXPECT_TRUE(driver->Sees("SpecialWeekendButton"));
  // The clock runs to the end of Sunday, so on a Saturday it shows from 24 up to 47 full hours; 47
  // is what is left after the skip to one o'clock.
  EXPECT_THAT(TextOf("SpecialWeekendButton/Timer/Time"),
              testing::MatchesRegex("(2[4-9]|3[0-9]|4[0-7]):[0-5][0-9]:[0-5][0-9]"));
  Tap("SpecialWeekendButton");
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("SpecialWeekendPanel"));
  while (!driver->Panels().empty()) Back();

  // From Saturday to midnight, then over the whole of Sunday and one hour into Monday.
  driver->Skip(SecondsToLocalMidnight() + kSecondsPerDay + 3600);
  driver->Wait(1.5);
  EXPECT_EQ(WallClock::LocalNow().DayOfWeek(), Weekday::Monday);
  EXPECT_FALSE(driver->Sees("SpecialWeekendButton"));
}

}  // namespace
}  // namespace pan
