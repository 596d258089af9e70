#include "core/rewards/reward_panel_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "events/christmas/christmas_event_config.h"
#include "events/christmas/daily_noel.h"
#include "menu/decor/air_plane_animation_controller.h"
#include "platform/scripted/script.h"
#include "services/ads/ads_data.h"
#include "services/record_file.h"
#include "support/home_test.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

using daily_noel::DayLook;

constexpr char kInSeason[] = "2027-12-10T10:00:00+02:00";
/// The calendar's own unlock level, and one past the levels that bring popups of their own.
constexpr LevelId kUnlock{1, 8};
constexpr LevelId kPastUnlock{1, 10};

TEST(ChristmasCalendarDays, EachDayLooksByItsDistanceFromToday) {
  struct Case {
    int date;
    int today;
    bool claimed;
    DayLook look;
  };
  for (const Case& c : {Case{10, 10, false, DayLook::Today}, Case{10, 10, true, DayLook::Claimed},
                        Case{9, 10, false, DayLook::Yesterday}, Case{9, 10, true, DayLook::Claimed},
                        Case{8, 10, false, DayLook::Missed}, Case{1, 10, false, DayLook::Missed},
                        Case{11, 10, false, DayLook::Tomorrow}, Case{12, 10, false, DayLook::Later},
                        Case{1, 1, false, DayLook::Today}, Case{31, 1, false, DayLook::Later}}) {
    EXPECT_EQ(daily_noel::LookOf(c.date, c.today, c.claimed), c.look) << c.date << " on " << c.today;
  }
  EXPECT_FLOAT_EQ(daily_noel::RowOffset(1), 0);
  EXPECT_FLOAT_EQ(daily_noel::RowOffset(5), 0);
  EXPECT_FLOAT_EQ(daily_noel::RowOffset(6), 210);
  EXPECT_FLOAT_EQ(daily_noel::RowOffset(31), 1260);
  std::vector<int> special;
  for (int day = 1; day <= 31; ++day) {
    if (daily_noel::IsSpecialDay(day)) special.push_back(day);
  }
  EXPECT_THAT(special, testing::ElementsAre(5, 10, 15, 20, 25, 31));
}

class ChristmasTest : public HomeTest {
 protected:
  static ChristmasEventConfig& Config() { return *ChristmasEventConfig::instance; }

  /// A run that starts on the tenth of December of the shipped season.
  void LaunchInSeason(const Remote& remote = {}) {
    options.clock = kInSeason;
    Launch(remote);
  }

  /// The menu of a player past the calendar's level who has already been shown its button.
  void OpenCalendar(bool pointed = true) {
    daily_noel::kTutFirst.Set(1);
    daily_noel::kPanelTut.Set(pointed ? 1 : 0);
    ShowMapAfter(kPastUnlock);
    Tap("DailyNoelButton");
    driver->Wait(1);
    ASSERT_TRUE(driver->Sees("DailyNoelPanel"));
  }

  static DailyNoelPanelController& Calendar() { return *FindComponent<DailyNoelPanelController>(); }
  /// The cell of that day that is on show.
  static DailyNoelElement& Cell(int day) {
    for (const Ref<DailyNoelElement>& cell : Calendar().Cells()) {
      if (cell->node.IsActive() && cell->Date() == day) return *cell;
    }
    throw Error("no cell on show for day {}", day);
  }
  void TakeReward() {
    ASSERT_TRUE(RewardPanelController::instance->IsShowingPanel());
    Tap("RewardPopup/Body/Buttons/Claim");
  }
};

// The season and the calendar are judged from the record of this run, and only once the fetch has succeeded: a run
// whose fetch fails stays everyday even in December.
TEST_F(ChristmasTest, TheRecordCountsOnlyAfterASuccessfulFetch) {
  options.clock = kInSeason;
  LaunchWithoutLoading();
  EXPECT_TRUE(Config().HasRead());
  EXPECT_TRUE(Config().isActiveChristmas);
  EXPECT_EQ(Config().ChrismasData.DaillyNoelItemRewards.size(), 31u) << "the shipped list";

  options.remote = folder.path / "unreadable.json";
  driver.reset();
  driver.emplace(options);
  driver->Wait(1);
  EXPECT_FALSE(Config().HasRead());
  EXPECT_FALSE(Config().isActiveChristmas);
  EXPECT_FALSE(Config().ChrismasData.DaillyNoelRW.Open) << "the calendar's default is closed";
  Data().LoadLocalData();
  lab::PassLevelsUpTo(kPastUnlock);
  EXPECT_FALSE(Config().IsActiveDailyNoel());
}

// In the season the map's airplane is made again in its winter figure, which keeps the everyday one's moves, at each
// of its flights; outside it the everyday figure flies.
TEST_F(ChristmasTest, TheMapsAirplaneFliesInItsWinterFigureOnlyInTheSeason) {
  for (const bool inSeason : {false, true}) {
    if (inSeason) LaunchInSeason();
    ShowMapAfter(kPastUnlock);
    AirPlaneAnimationController& plane = *FindComponent<AirPlaneAnimationController>();
    for (int flight = 0; flight < 2; ++flight) {
      plane.PlayAnimation("on", false);
      driver->Wait(1);
      const Node& airplane = plane.node.At("Flight/Airplane");
      ASSERT_EQ(airplane.ChildCount(), 1) << inSeason << flight;
      const Node& figure = airplane.Child(0);
      EXPECT_EQ(figure.name, "Figure");
      EXPECT_EQ(figure.At("Body").Require<Image>().picture,
                Picture(inSeason ? "events/christmas/sky:airplane" : "menu/sky:airplane"))
          << inSeason;
      EXPECT_EQ(figure.Require<Animator>().Current(), "cruise");
      plane.PlayAnimation("idle", false);
      driver->Wait(1);
    }
  }
}

TEST_F(ChristmasTest, TheCalendarOpensFromItsLevelWithinItsDatesAndFaultyContentKeepsItShut) {
  LaunchInSeason();
  lab::PassLevelsUpTo({1, 7});
  EXPECT_FALSE(Config().IsActiveDailyNoel());
  lab::PassLevelsUpTo(kUnlock);
  EXPECT_TRUE(Config().IsActiveDailyNoel());

  const auto withCalendar = [](const std::string& calendar) {
    return Remote{{"Christmas_data", R"({"ChrismasDataUI": {"timeStart": "2027/12/1", "timeEnd": "2028/1/1"},
                                         "DaillyNoelRW": )" +
                                         calendar + "}"}};
  };
  for (const auto& [calendar, open] :
       {std::pair{R"({"level": "1_8", "timeStart": "2027/12/1", "timeEnd": "2028/1/1"})", false},
        {R"({"level": "eight", "Open": true, "timeStart": "2027/12/1", "timeEnd": "2028/1/1"})", false},
        {R"({"level": "1_8", "Open": true, "timeStart": "2027/12/1", "timeEnd": "2027/12/10"})", false},
        {R"({"level": "1_8", "Open": true, "timeStart": "2027/12/10", "timeEnd": "2027/12/11"})", true}}) {
    LaunchInSeason(withCalendar(calendar));
    lab::PassLevelsUpTo(kUnlock);
    EXPECT_TRUE(Config().isActiveChristmas) << "an omitted Open leaves the look on";
    EXPECT_EQ(Config().IsActiveDailyNoel(), open) << calendar;
  }
}

// A day is paid once, however its cell or the pointer on it is tapped again, and the badge goes with the gift.
TEST_F(ChristmasTest, TodaysGiftIsPaidOnce) {
  LaunchInSeason();
  daily_noel::kTutFirst.Set(1);
  ShowMapAfter(kPastUnlock);
  EXPECT_TRUE(driver->Sees("DailyNoelButton/Dot"));
  OpenCalendar();
  DailyNoelElement& first = Cell(10);
  ASSERT_EQ(first.Look(), DayLook::Today);
  EXPECT_EQ(Cell(11).Look(), DayLook::Tomorrow);
  const int gold = Data().Gold();
  const int minutes = Data().gameData.unlimitedEnergyTime;

  Tap("Day10/Claim");
  EXPECT_EQ(daily_noel::DayKey(10).Get(), 1);
  first.OnCLaim();
  TakeReward();
  first.OnCLaim();
  driver->Wait(1);

  EXPECT_FALSE(RewardPanelController::instance->IsShowingPanel());
  EXPECT_EQ(Cell(10).Look(), DayLook::Claimed);
  EXPECT_TRUE(driver->Sees("Day10/Claimed"));
  EXPECT_FALSE(driver->CanTap("Day10/Claim"));
  EXPECT_TRUE(driver->Sees("Day11/Icon")) << "tomorrow's gift is unwrapped";
  // The tenth gives 15 minutes of unlimited energy.
  EXPECT_NEAR(Data().gameData.unlimitedEnergyTime - minutes, 15 * kSecondsPerMinute, 2);
  EXPECT_EQ(Data().Gold(), gold);

  Back();
  EXPECT_FALSE(driver->Sees("DailyNoelButton/Dot"));
  Tap("DailyNoelButton");
  driver->Wait(1);
  EXPECT_EQ(Cell(10).Look(), DayLook::Claimed) << "the next opening too";
}

TEST_F(ChristmasTest, YesterdaysGiftCostsAVideoAndOlderOnesAreLost) {
  LaunchInSeason();
  OpenCalendar();
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DailyNoelPanel")) << "a wrapped day is no panel of its own";
  EXPECT_EQ(Cell(8).Look(), DayLook::Missed);
  const int rubies = Data().Ruby();
  Cell(8).OnCLaimReward();
  driver->Wait(1);
  EXPECT_EQ(daily_noel::DayKey(8).Get(), 0);
  // The video's button leaves the amount of the gift that it buys in sight.
  const auto rectOf = [](const std::vector<lab::Sight>& sights, std::string_view path) {
    const auto found = std::ranges::find_if(sights, [&](const lab::Sight& s) { return s.path.ends_with(path); });
    if (found == sights.end()) throw Error("{} is not on show", path);
    return found->rect;
  };
  EXPECT_TRUE(rectOf(driver->Labels(), "Day9/Count").Intersection(rectOf(driver->Targets(), "Day9/Video")).IsEmpty());

  for (const AdOutcome outcome : {AdOutcome::None, AdOutcome::Skip}) {
    Script::Get().ad = outcome;
    Tap("Day9/Video");
    driver->Wait(1);
    EXPECT_EQ(daily_noel::DayKey(9).Get(), 0) << EnumName(outcome);
    EXPECT_TRUE(driver->CanTap("Day9/Video")) << EnumName(outcome);
  }

  Script::Get().ad = AdOutcome::Complete;
  Tap("Day9/Video");
  driver->Wait(1);
  EXPECT_EQ(daily_noel::DayKey(9).Get(), 1);
  TakeReward();
  EXPECT_EQ(Cell(9).Look(), DayLook::Claimed);
  EXPECT_EQ(Data().Ruby(), rubies) << "the ninth gives an item";
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kAutoServe), 1);
  EXPECT_EQ(Cell(10).Look(), DayLook::Today) << "today's stays to be taken";
}

// The video that buys yesterday's gift is counted in the same write as the day and the gift's promise.
TEST_F(ChristmasTest, YesterdaysVideoIsNeverCountedWithoutItsGift) {
  LaunchInSeason();
  OpenCalendar();
  const int autoServe = Data().GetItemQuantity(ItemId::kAutoServe);
  Script::Get().ad = AdOutcome::Complete;
  driver->Tap("Day9/Video");
  driver->Until([] { return daily_noel::DayKey(9).Get() == 1; });
  KillNow();
  const bool counted =
      LoadRecordFile<AdsDataCollection>("ads_data.dat")->GetAdsDataByName(daily_noel::kMissedDayAd).adsCount > 0;
  EXPECT_TRUE(counted);
  EXPECT_EQ(daily_noel::DayKey(9).Get(), counted ? 1 : 0);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kAutoServe), autoServe + (counted ? 1 : 0));
}

// The first win in the season shows the button and points at it; the first opening points at today's cell, whose
// tap pays today. Neither pointer comes back.
TEST_F(ChristmasTest, TheCalendarIsIntroducedOnceByTwoPointers) {
  LaunchInSeason();
  ShowMapAfter(kPastUnlock);
  EXPECT_FALSE(driver->Sees("DailyNoelButton")) << "until it is introduced";

  Win(kPastUnlock);
  lab::EnterMenu(*driver);
  driver->Wait(1.5);
  ASSERT_TRUE(driver->Sees("DailyNoelButtonTutorial"));
  EXPECT_EQ(daily_noel::kTutFirst.Get(), 1);
  Tap("DailyNoelButtonTutorial/Spot");
  driver->Wait(1.5);
  ASSERT_TRUE(driver->Sees("DailyNoelPanel"));
  ASSERT_TRUE(driver->Sees("DailyNoelCellTutorial"));
  Tap("DailyNoelCellTutorial/Spot");
  EXPECT_EQ(daily_noel::DayKey(10).Get(), 1);
  TakeReward();
  EXPECT_FALSE(FindComponent<MenuTutorial>());
  EXPECT_TRUE(UIController::instance->CanBack);

  Back();
  Win(kPastUnlock);
  lab::EnterMenu(*driver);
  driver->Wait(1.5);
  EXPECT_FALSE(driver->Sees("DailyNoelButtonTutorial"));
  // The win's own popups may cover the bars by now.
  EXPECT_TRUE(FindNode("Menu/CanvasCamera/Bars/LeftBar/LeftButtons/DailyNoelButton")->IsActive());
}

TEST_F(ChristmasTest, AListShorterThanTodayGivesNoPointer) {
  LaunchInSeason({{"Christmas_data", R"({"DaillyNoelRW": {"level": "1_8", "Open": true, "timeStart": "2027/12/1",
      "timeEnd": "2028/1/1"}, "DaillyNoelItemRewards": [{"ItemID": 100400, "Quantity": 50},
      {"ItemID": 100500, "Quantity": 2}, {"ItemID": 999999, "Quantity": 7}]})"}});
  OpenCalendar(false);
  driver->Wait(1);
  EXPECT_EQ(Calendar().Cells().size(), 3u);
  EXPECT_FALSE(driver->Sees("DailyNoelCellTutorial"));
  EXPECT_EQ(daily_noel::kPanelTut.Get(), 0) << "kept for a list that reaches today";
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_EQ(Cell(3).Look(), DayLook::Missed) << "an unknown id shows as gold";
}

}  // namespace
}  // namespace pan
