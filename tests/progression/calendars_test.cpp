/*
 * Drives the daily, monthly and VIP calendars through their windows, and the monthly track
 * directly where many days must pass. LaunchWithTables pays each day its own number, so the amount
 * earned tells which day was paid. Earned measures balances around a double tap, while NextDay and
 * driver->Skip move the clock between claims. Opening a window and claiming from it are separate
 * steps, and several tests depend on that difference.
 */
#include "core/content/item_ids.h"
#include "core/rewards/reward_panel_controller.h"
#include "engine/data/localization.h"
#include "engine/ui/slider.h"
#include "platform/scripted/script.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/daily/reward_tracks.h"
#include "shop/iap_pack_helper.h"
#include "support/home_test.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

class CalendarTest : public HomeTest {
 protected:
  /// Day n of the four weeks pays n gold, and day n of the month n rubies.
  void LaunchWithTables(int dailyEntries = 28, int monthlyEntries = 30) {
    Value days = Value::List();
    Value month = Value::List();
    for (int n = 1; n <= dailyEntries; ++n) days.Push(ToValue(CookingReward{.ItemID = RewardId::kGold, .Quantity = n}));
    for (int n = 1; n <= monthlyEntries; ++n) {
      const std::vector items{CookingReward{.ItemID = RewardId::kRuby, .Quantity = n}};
      month.Push(Value::Map({{"items", ToValue(items)}}));
    }
    Launch({{"daily_reward_data", WriteJson(Value::Map({{"DailyReward", days}}))},
            {"monthly_reward_data", WriteJson(Value::Map({{"MonthlyReward", month}}))}});
    // The first stretch's chest is full: the map's guide to it is behind this player, or it would cover the menu.
    Data().GetTutorialData().push_back(TutorialId::MysteryKeyBox().id);
    ShowMapAfter({1, 7});
  }

  void OpenDaily() {
    Tap("SandwichButton");
    Tap("DailyButton");
  }
  void NextDay() { driver->Skip(kSecondsPerDay); }

  /// Taps that twice, as a hasty player does, and returns the gold and rubies that it brought.
  int Earned(std::string_view target) {
    // Gold and rubies are added together so that one helper serves all three calendars; a reward
    // of any other kind would count as 0.
    const int before = Data().Gold() + Data().Ruby();
    // A target that cannot be tapped is passed over instead of failing, so claiming again simply
    // returns 0.
    for (int taps = 0; taps < 2 && driver->CanTap(target); ++taps) driver->Tap(target);
    driver->Wait(kSettled);
    // A claim can leave its reward popup over the window, and it has to go before the caller's
    // next tap.
    if (RewardPanelController::instance->IsOpen()) Back();
    return Data().Gold() + Data().Ruby() - before;
  }
  int ClaimDaily() {
    OpenDaily();
    const int gold = Earned("ClaimToday");
    Back();
    return gold;
  }
  int ClaimVip() {
    Tap("VipButton");
    const int rubies = Earned("ClaimToday");
    Back();
    return rubies;
  }
};

TEST_F(CalendarTest, DaysPayOnceInOrderAndTheWeekTurnsAfterTheSeventh) {
  LaunchWithTables();
  EXPECT_TRUE(DailyRewardController::CanClaimReward());
  OpenDaily();
  Back();
  // Opening the window was enough to change this, although nothing has been claimed.
  EXPECT_FALSE(DailyRewardController::CanClaimReward());
  for (int day = 1; day <= 9; ++day) {
    // Looking without claiming must not turn the week.
    OpenDaily();
    Back();
    EXPECT_EQ(ClaimDaily(), day);
    EXPECT_EQ(ClaimDaily(), 0);
    // Setting the clock back must not bring a second reward for a day already paid.
    driver->Skip(-3 * kSecondsPerDay);
    EXPECT_EQ(ClaimDaily(), 0);
    // Undoes the three days and moves on by as many days as the loop's number. For day 2 that is 5
    // forward after 3 back, a net gap of 2. Missed days thus skip no reward, and day 8 pays 8 in
    // the second week.
    driver->Skip((3 + day) * kSecondsPerDay);
  }
  ExpectFreeMap();
}

TEST_F(CalendarTest, AClaimSurvivesQuittingOnItsPopupAndIsNotOfferedAgain) {
  LaunchWithTables();
  const int gold = Data().Gold();
  OpenDaily();
  // A single tap, with the reward popup left open, so that the relaunch comes before it is
  // dismissed.
  Tap("Day1/Take");
  LaunchWithTables();
  EXPECT_EQ(Data().Gold(), gold + 1);
  OpenDaily();
  EXPECT_TRUE(driver->Sees("Day2/Tomorrow"));
  EXPECT_EQ(Earned("ClaimToday"), 0);
}

TEST_F(CalendarTest, DaysTurnAtLocalMidnightEvenUnderAnOpenWindow) {
  options.clock = "2026-12-31T23:58:00+02:00";
  LaunchWithTables();
  EXPECT_EQ(ClaimDaily(), 1);
  // Two minutes reach midnight at the clock's own offset of +02:00, so a new day starts although
  // hardly any time has passed.
  driver->Skip(2 * kSecondsPerMinute);
  EXPECT_EQ(ClaimDaily(), 2);

  // A claim counts for the day on which it is made, not the one on which the window opened.
  NextDay();
  OpenDaily();
  NextDay();
  // Two dates have passed since the last claim, one of them under the open window, yet the reward
  // is the third and not the fourth.
  EXPECT_EQ(Earned("ClaimToday"), 3);
  Back();
  // The menu offers the window again, as it has not been opened on this date.
  ASSERT_TRUE(driver->Sees("Day4/Tomorrow"));
  EXPECT_EQ(Earned("ClaimToday"), 0);
  Back();
  ExpectFreeMap();
}

TEST_F(CalendarTest, AVideoDoublesTheDay) {
  LaunchWithTables();
  Script::Get().ad = AdOutcome::Complete;
  const int gold = Data().Gold();
  OpenDaily();
  Tap("ClaimToday");
  Tap("Double");
  driver->Wait(1);
  // Day 1 pays 1 gold, and the video makes it 2.
  EXPECT_EQ(Data().Gold(), gold + 2);
}

TEST_F(CalendarTest, AMonthlyDayIsListedThenPaidOnce) {
  LaunchWithTables();
  OpenDaily();
  // The day cannot be claimed yet, so a tap only opens its list and a second one closes it.
  Tap("Month/Month1");
  EXPECT_TRUE(driver->Sees("Month1/List"));
  Tap("Month/Month1");
  EXPECT_FALSE(driver->Sees("Month1/List"));

  // Claiming today's reward is what counts a day towards the month, so Month1 can now be claimed
  // while Month2 still pays nothing.
  Earned("ClaimToday");
  EXPECT_EQ(Earned("Month/Month2"), 0);
  EXPECT_EQ(Earned("Month/Month1"), 1);
  Back();
  NextDay();
  OpenDaily();
  Earned("ClaimToday");
  EXPECT_EQ(Earned("Month/Month1"), 0);
  EXPECT_EQ(Earned("Month/Month2"), 2);
}

TEST_F(CalendarTest, TheMonthCounterReadsTheDayWordThenTheCountOfThirty) {
  LaunchWithTables();
  // Twelve days are counted directly, without claims; 12 of 30 puts the bar at 0.4.
  for (int day = 1; day <= 12; ++day) MonthlyTrack::Advance();
  OpenDaily();
  EXPECT_FLOAT_EQ(FindNode("MonthBar")->Require<Slider>().Value(), 0.4F);
  const std::map<std::string_view, std::string_view> expected{
      {"EN", "Day:12/30"},  {"FR", "Jour:12/30"},   {"ID", "Hari:12/30"}, {"DE", "Tag:12/30"},
      {"ES", "Día:12/30"},  {"IT", "Giorno:12/30"}, {"CN", "天数:12/30"}, {"KR", "일차:12/30"},
      {"JP", "日数:12/30"}, {"RU", "День:12/30"},   {"PT", "Dia:12/30"},  {"VN", "Ngày:12/30"}};
  for (const Language& language : kLanguages) {
    Localization::Get().SetLanguage(language.code);
    // The lookup throws for a language without an entry, so a language added to kLanguages needs a
    // line in the table above.
    EXPECT_EQ(TextOf("MonthBar/Text"), expected.at(language.code));
    // The week's cells keep their number in the language's own order.
    EXPECT_NE(TextOf("Week/Day3/Day").find('3'), std::string::npos) << language.code;
  }
  Localization::Get().SetLanguage("EN");
  EXPECT_EQ(TextOf("Week/Day3/Day"), "Day 3");
}

TEST_F(CalendarTest, TheMonthWaitsForItsLastGiftAndThenStartsClean) {
  for (const bool byVisit : {true, false}) {
    // Two days more than the month holds, to show that the count stops at 30.
    for (int day = 1; day <= MonthlyTrack::kDays + 2; ++day) MonthlyTrack::Advance();
    // The month stays full on a new day as long as its last gift has not been claimed.
    NextDay();
    MonthlyTrack::Visit();
    ASSERT_EQ(MonthlyTrack::DaysPassed(), 30);
    MonthlyTrack::Claim(1);
    MonthlyTrack::Claim(30);
    // Even with the last gift claimed, a visit on the same date does not start the next month.
    MonthlyTrack::Visit();
    EXPECT_EQ(MonthlyTrack::DaysPassed(), 30);

    NextDay();
    // On the next date either call clears the month and its claims. A visit leaves the count at 0,
    // while an advance also counts the new day and gives 1.
    byVisit ? MonthlyTrack::Visit() : MonthlyTrack::Advance();
    EXPECT_EQ(MonthlyTrack::DaysPassed(), byVisit ? 0 : 1);
    EXPECT_FALSE(MonthlyTrack::IsClaimed(1) || MonthlyTrack::IsClaimed(30));
  }
}

TEST_F(CalendarTest, ShortTablesPayWhatTheyHave) {
  // One daily entry and no monthly ones: day 1 pays, the next day has nothing to give, and the
  // week's progress stays at 1.
  LaunchWithTables(1, 0);
  OpenDaily();
  EXPECT_FALSE(driver->Sees("Week/Day2"));
  EXPECT_EQ(Earned("ClaimToday"), 1);
  EXPECT_EQ(Earned("Month/Month1"), 0);
  Back();
  NextDay();
  EXPECT_EQ(ClaimDaily(), 0);
  EXPECT_EQ(WeeklyTrack::Progress(), 1);
}

TEST_F(CalendarTest, TheVipWeekIsBoughtPaidADayAtATimeAndThenOnSaleAgain) {
  ShowMapAfter({1, 7});
  Tap("VipButton");
  Script::Get().store = StoreOutcome::Cancel;
  EXPECT_EQ(Earned("Buy"), 0);
  Script::Get().store = StoreOutcome::Complete;
  // Buying pays the first day at once, which is why the loop below starts at day 2.
  int rubies = Earned("Buy");
  EXPECT_EQ(rubies, 40);
  EXPECT_FLOAT_EQ(Data().gameData.userIapValue, 2.99f);
  EXPECT_FALSE(driver->CanTap("Buy"));
  Back();

  for (int day = 2; day <= VipTrack::kDays; ++day) {
    // Days on which the player only looks are kept, but do not pile up.
    for (int idle = 0; idle < 2; ++idle) {
      NextDay();
      Tap("VipButton");
      Back();
    }
    EXPECT_TRUE(driver->Sees("VipButton/Dot"));
    rubies += ClaimVip();
    EXPECT_EQ(ClaimVip(), 0);
    EXPECT_FALSE(driver->Sees("VipButton/Dot"));
  }
  // The seven daily payments must add up to exactly the rubies that the pack promises.
  EXPECT_EQ(rubies, IAPPackHelper::GetPackRubyCount("com.ruvo.cooking.zentrova.vipweek"));

  // The day after the last claim clears the week and puts it on sale again.
  NextDay();
  Tap("VipButton");
  EXPECT_FALSE(driver->Sees("Day7/Claimed"));
  EXPECT_EQ(Earned("Buy"), 40);
}

}  // namespace
}  // namespace pan
