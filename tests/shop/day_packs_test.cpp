#include "shop/day_packs/day_packs.h"

#include <fmt/format.h>

#include "core/time/time_stamp.h"
#include "platform/scripted/script.h"
#include "support/home_test.h"

namespace pan {
namespace {

constexpr const char* kValentineWeek = "2027-02-10T10:00:00+01:00";

const DayPackMember& Valentine() { return DayPackMembers()[0]; }
const DayPackMember& Halloween() { return DayPackMembers()[10]; }
const DayPackMember& BlackFriday() { return DayPackMembers()[13]; }

/// Valentine's, Halloween's and Black Friday's packs, all three on sale in the week of Valentine's day.
std::string Calendar(const std::string& start = "2027/2/8", const std::string& end = "2027/2/16") {
  const std::string slot =
      fmt::format(R"({{"eventPack": true, "timeStart": "{}", "timeEnd": "{}", "chapter": 1, "level": 8}})", start, end);
  return fmt::format(R"({{"valentine": {0}, "happyhaloween": {0}, "blackfriday": {0}}})", slot);
}

class DayPackTest : public HomeTest {
 protected:
  DayPackTest() { LaunchAt(kValentineWeek); }

  void LaunchAt(const std::string& clock, const std::string& calendar = Calendar()) {
    options.clock = clock;
    Launch({{"event_data", calendar}});
  }

  template <class T>
  static T& Controller() {
    return *FindComponent<T>();
  }

  /// Shown once already, with a period that ends in a day.
  static void ShownBefore(const DayPackMember& member) {
    member.FirstShow().Set(1);
    member.Timer().Set(static_cast<float>(TimeStamp::LocalNow() + kSecondsPerDay));
  }
};

TEST_F(DayPackTest, TheWindowRunsFromMidnightOfTheFirstDayUpToMidnightOfTheEndDate) {
  struct Case {
    const char* clock;
    bool isOpen;
  };
  const Case cases[] = {
      {"2027-02-07T23:59:59+01:00", false},
      {"2027-02-08T00:00:00+01:00", true},
      {"2027-02-15T23:59:59+01:00", true},
      {"2027-02-16T00:00:00+01:00", false},
  };
  for (const Case& c : cases) {
    LaunchAt(c.clock);
    EXPECT_EQ(Valentine().CanDisplayPack(), c.isOpen) << c.clock;
  }
  // An end that cannot be read keeps the holiday shut; a start that cannot, leaves it open up to the end.
  LaunchAt(kValentineWeek, Calendar("2027/2/8", "soon"));
  EXPECT_FALSE(Valentine().CanDisplayPack());
  LaunchAt(kValentineWeek, Calendar("soon", "2027/2/16"));
  EXPECT_TRUE(Valentine().CanDisplayPack());
}

TEST_F(DayPackTest, TheTwoPacksOnShowFollowTheirOwnChain) {
  struct Case {
    std::array<int, 4> bought;
    std::vector<int> shown;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {1, 2}}, {{1, 0, 0, 0}, {3, 2}}, {{1, 1, 0, 0}, {3, 4}},
      {{0, 1, 0, 0}, {1, 4}}, {{1, 1, 1, 0}, {4}},    {{1, 1, 1, 1}, {}},
  };
  for (const Case& c : cases) {
    for (int pack = 1; pack <= 4; ++pack) IntPref(BlackFriday().BoughtKey(pack)).Set(c.bought[pack - 1]);
    EXPECT_EQ(day_packs::PacksOnShow(BlackFriday()), c.shown) << c.bought[0] << c.bought[1] << c.bought[2];
  }
  EXPECT_EQ(BlackFriday().BoughtKey(1), "bld1");
  EXPECT_EQ(Halloween().BoughtKey(4), "hlwd4");
  EXPECT_EQ(std::string(Halloween().timerKey), "hlw_pack");
}

TEST_F(DayPackTest, TheButtonCountsDownTheTwoDayPeriodAndTheTimerMovesOnOnePeriodACall) {
  ShowMapAfter({1, 9});
  ValentinePackController& valentine = Controller<ValentinePackController>();
  EXPECT_FALSE(driver->Sees("ValentineButton")) << "never shown by the menu";

  // A timer that was never stored moved, as the menu started, to two days after 2000, long past.
  EXPECT_FLOAT_EQ(Valentine().Timer().Get(), day_packs::kPeriod);

  // Five days past: each call adds two days, and the button comes back once the end lies ahead.
  Valentine().FirstShow().Set(1);
  const float fiveDaysAgo = static_cast<float>(TimeStamp::LocalNow() - 5 * kSecondsPerDay);
  Valentine().Timer().Set(fiveDaysAgo);
  for (int call = 1; call <= 3; ++call) {
    valentine.CalculateTimeAndDisplay();
    driver->Wait(1.2);
    EXPECT_EQ(driver->Sees("ValentineButton"), call == 3) << call;
  }
  EXPECT_FLOAT_EQ(Valentine().Timer().Get(), fiveDaysAgo + 3 * day_packs::kPeriod);
  EXPECT_TRUE(TextOf("ValentineButton/Countdown").starts_with(" 2")) << TextOf("ValentineButton/Countdown");

  // Every pack bought: the button goes, inside the dates too.
  for (int pack = 1; pack <= 4; ++pack) IntPref(Valentine().BoughtKey(pack)).Set(1);
  valentine.CheckBuyPack();
  driver->Wait(0.2);
  EXPECT_FALSE(driver->Sees("ValentineButton"));
}

// The end is stored as a 32-bit float, which may put it past a whole period from now.
TEST_F(DayPackTest, TheButtonAndThePanelNeverCountMoreThanAWholePeriod) {
  Valentine().FirstShow().Set(1);
  Valentine().Timer().Set(static_cast<float>(TimeStamp::LocalNow() + day_packs::kPeriod + 100));
  ShowMapAfter({1, 9});
  EXPECT_EQ(TextOf("ValentineButton/Countdown"), " 48:00:00");
  Tap("ValentineButton");
  EXPECT_EQ(TextOf("ValentinePackPanel/Body/Timer/Text"), " 48:00:00");
}

TEST_F(DayPackTest, AWonLevelFirstShowsTheHolidayAndAPurchaseGrantsOnceAndShowsTheNextPack) {
  Win({1, 9});
  Scenes::Get().Load("MainMenu");
  driver->Until("ValentinePackPanel", 20);
  driver->Wait(kSettled);
  EXPECT_EQ(Valentine().FirstShow().Get(), 1);
  EXPECT_NEAR(Valentine().Timer().Get(), TimeStamp::LocalNow() + day_packs::kPeriod, 64);
  EXPECT_TRUE(driver->Sees("ValentinePack1"));
  EXPECT_TRUE(driver->Sees("ValentinePack2"));

  const int rubies = Data().Ruby();
  const float paid = Data().gameData.userIapValue;
  Script::Get().store = StoreOutcome::Complete;
  driver->Tap("ValentinePack1/Buy");
  driver->Tap("ValentinePack1/Buy");
  Kill();
  LaunchAt(kValentineWeek);
  EXPECT_EQ(Data().Ruby(), rubies + 150);
  EXPECT_EQ(Data().GetItemQuantity(100000), 2);
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, 30 * 60);
  EXPECT_NEAR(Data().gameData.userIapValue, paid + 2.99f, 0.001);
  EXPECT_EQ(IntPref("vd1").Get(), 1);

  ShowMapAfter({1, 9});
  Tap("ValentineButton");
  EXPECT_TRUE(driver->Sees("ValentinePack3"));
  EXPECT_TRUE(driver->Sees("ValentinePack2"));
  EXPECT_FALSE(driver->Sees("ValentinePack1"));
}

// The period may end while the store is still busy with the order: the panel goes, the order still pays.
TEST_F(DayPackTest, APanelThatClosesItselfWhileTheStoreIsBusyStillGrants) {
  ShownBefore(Valentine());
  Valentine().Timer().Set(static_cast<float>(TimeStamp::LocalNow() + 120));
  ShowMapAfter({1, 9});
  Tap("ValentineButton");
  const int rubies = Data().Ruby();
  Script::Get().store = StoreOutcome::Ask;
  driver->Tap("ValentinePack2/Buy");
  driver->Skip(180);
  driver->Wait(kSettled);
  const Ref<ValentinePackPanelController> panel = FindComponent<ValentinePackPanelController>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsClosing()) << "closed by its clock";
  EXPECT_EQ(IntPref("vd2").Get(), 0);
  Tap("Confirm");
  EXPECT_EQ(Data().Ruby(), rubies + 320);
  EXPECT_EQ(IntPref("vd2").Get(), 1);
}

TEST_F(DayPackTest, ClosingHandsBackToTheVisitsPopupsExceptBlackFridayWhichStopsThere) {
  ShownBefore(Valentine());
  ShownBefore(BlackFriday());
  ShowMapAfter({1, 9});
  // As at the game's start, when the visit's own popups are still to come.
  Data().SetStateGame(PlayStateScene::mainHome);
  Data().countShowPopupMainHome = 0;

  Controller<BlackFridayPackController>().OpenPackPanel();
  driver->Wait(kSettled);
  Back();
  driver->Wait(1);
  EXPECT_THAT(driver->Panels(), testing::IsEmpty()) << "Black Friday hands back to nothing";

  Controller<ValentinePackController>().OpenPackPanel();
  driver->Wait(kSettled);
  Back();
  driver->Wait(1);
  EXPECT_THAT(driver->Panels(), testing::Not(testing::IsEmpty())) << "the visit's popups go on";
}

TEST_F(DayPackTest, HalloweenCountsItselfAmongTheVisitsPopupsWhicheverWayItOpens) {
  ShownBefore(Valentine());
  ShownBefore(Halloween());
  ShowMapAfter({1, 9});
  Controller<ValentinePackController>().OpenPackPanel();
  driver->Wait(kSettled);
  Back();
  EXPECT_TRUE(Menu().CanShowPopup("valentine")) << "the button's opening is not a popup of the visit";

  Controller<HappyHaloweenDayPackController>().OnClickOpenPanel();
  driver->Wait(kSettled);
  EXPECT_TRUE(driver->Sees("HappyHaloweenDayPackPanel"));
  EXPECT_FALSE(Menu().CanShowPopup("halow"));
}

}  // namespace
}  // namespace pan
