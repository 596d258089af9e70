#include "core/player/data_controller.h"
#include "core/player/event_data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "events/restaurants/event_level_btn_controller.h"
#include "events/restaurants/event_level_selector_controller.h"
#include "events/restaurants/event_restaurant_week.h"
#include "lab/bot/bot.h"
#include "lab/menu_visit.h"
#include "support/game.h"

namespace pan {
namespace {

constexpr int kFestival = 51;
constexpr double kDay = 24 * 60 * 60;

TEST(EventRestaurantWeekTest, OpenForThreeDaysOfEachWeekAndNeverCountsBelowZero) {
  struct Case {
    double age;
    bool isOpen;
    double left;
  };
  for (const Case c : {Case{0, true, 3 * kDay},
                       {kDay, true, 2 * kDay},
                       {3 * kDay - 1, true, 1},
                       {3 * kDay, false, 0},
                       {6 * kDay, false, 0},
                       {-60, false, 3 * kDay}}) {
    const EventRestaurantWeek week{.age = c.age};
    EXPECT_EQ(week.IsOpen(), c.isOpen) << c.age;
    EXPECT_EQ(week.SecondsLeft(), c.left) << c.age;
  }
  // Only the first two restaurants have a week of their own.
  EXPECT_EQ(EventRestaurantWeek::Of(kFestival + 2, 0).SecondsLeft(), 0);
  EXPECT_FALSE(EventRestaurantWeek::Of(kFestival + 2, 0).IsOpen());
}

TEST(EventRestaurantWeekTest, TheBoxesPayByTheSegmentReached) {
  EXPECT_EQ(EventBoxReward(5)->itemIds, std::vector{ItemId::kSecondChance});
  EXPECT_EQ(EventBoxReward(10)->rubyAmount, 50);
  EXPECT_EQ(EventBoxReward(15)->itemAmounts, std::vector<int>(7, 2));
  EXPECT_FALSE(EventBoxReward(7));
  EXPECT_EQ(EventBoxPreviewFor(3), (EventBoxPreview{.unlimitedEnergyMinutes = 60, .itemAmount = 3}));
  EXPECT_EQ(EventBoxPreviewFor(12)->itemAmount, 14);
  EXPECT_FALSE(EventBoxPreviewFor(15));
  EXPECT_EQ(CurrentLevelCode(kFestival, 3), 5003);
}

/// A player of the first restaurant, in the menu while the festival is open.
class EventRestaurantTest : public GameTest {
 protected:
  static EventDataController& Events() { return *EventDataController::instance; }
  static DataController& Data() { return *DataController::instance; }
  static EventLevelSelectorController& List() {
    for (const auto& list : FindComponents<EventLevelSelectorController>(Search::All)) {
      if (list->eventResId == kFestival) return *list;
    }
    throw std::runtime_error("no festival list");
  }
  static std::string TextAt(std::string_view path) { return FindNode(path)->Require<Label>().PlainText(); }

  void EnterMenu(double weekAge = 0) {
    lab::PassLevelsUpTo({1, 10});
    prefs::EVENT_TIME_STAMP.Set(static_cast<float>(TimeStamp::UtcNow() - weekAge));
    lab::EnterQuietMenu(driver);
  }
  static void WinUpTo(int last) {
    for (int id = 1; id <= last; ++id) Events().SetLevelState(kFestival, id, 1);
  }
  void OpenList() {
    driver.Tap("FestivalButton");
    driver.Wait(1);
  }
};

TEST_F(EventRestaurantTest, TheMenuShowsTheWayInOnlyWhileTheRestaurantIsOpen) {
  EnterMenu(kDay + 600);
  EXPECT_TRUE(driver.CanTap("FestivalButton"));
  EXPECT_EQ(TextAt("FestivalButton/Text"), " 01d23h");

  EnterMenu(3.5 * kDay);
  EXPECT_FALSE(driver.Sees("FestivalButton"));
  // A box opened later still reads no less than nothing.
  List().Init(kFestival);
  driver.Wait(1);
  driver.Tap("FestivalLevelBox");
  driver.Wait(1);
  EXPECT_EQ(TextAt("FestivalRewardIntro/Body/Time/Countdown"), "Closes in 00m 00s");
}

// With every button of the bottom bar showing, both ways in among them, a 4:3 screen still keeps the row clear of Play.
TEST(EventRestaurantBarTest, AFullBottomBarStaysClearOfPlayOnANarrowScreen) {
  lab::Driver driver({.size = {1024, 768}});
  lab::PassLevelsUpTo({1, 10});
  prefs::EVENT_TIME_STAMP.Set(static_cast<float>(TimeStamp::UtcNow()));
  lab::EnterQuietMenu(driver);
  ASSERT_TRUE(driver.CanTap("FestivalButton"));
  ASSERT_TRUE(driver.CanTap("FairButton"));
  const Ref<Node> row = FindNode("BottomButtons");
  for (const char* shown : {"PiggyButton", "LuckyButton", "PromotionCorner/PromotionIcon/Promotion"}) {
    row->Find(shown)->SetActive(true);
  }
  driver.Wait(0.5);

  std::optional<Rect> play;
  float rowEnd = 0;
  int buttons = 0;
  for (const lab::Sight& target : driver.Targets()) {
    if (target.path.ends_with("PlayButton")) play = target.rect;
    if (target.path.find("/BottomButtons/") == std::string::npos) continue;
    rowEnd = std::max(rowEnd, target.rect.max.x);
    ++buttons;
  }
  ASSERT_TRUE(play);
  EXPECT_GE(buttons, 9);
  EXPECT_LT(rowEnd, play->min.x);
}

TEST_F(EventRestaurantTest, AWinIsRecordedAndTheListReopensOnTheNextLevel) {
  EnterMenu();
  OpenList();
  EXPECT_EQ(List().currentLevelBtn->index, 1);
  EXPECT_EQ(TextAt("FestivalLevelBox/Count/Text"), "0/5");
  // A locked level answers with the level that unlocks it, and the selection stays.
  driver.Tap("Level2");
  driver.Wait(0.5);
  EXPECT_TRUE(driver.Sees("Win level 1 to unlock this one."));
  EXPECT_EQ(List().currentLevelBtn->index, 1);

  driver.TapWhenReady("Strip/Play");
  driver.Until("Restaurant51");
  ASSERT_TRUE(lab::Autoplay(driver).won);
  driver.TapWhenReady("Continue");
  driver.Until("MainMenu");
  driver.Until([] { return static_cast<bool>(List().currentLevelBtn); });

  EXPECT_EQ(Events().GetLevelState(kFestival, 1), 1);
  EXPECT_EQ(List().currentLevelBtn->index, 2);
  EXPECT_EQ(TextAt("FestivalLevelBox/Count/Text"), "1/5");
  EXPECT_EQ(prefs::kCurrentLevel.Get(), 5001);
  driver.Tap("Level1");
  driver.Wait(0.5);
  EXPECT_FALSE(driver.CanTap("Strip/Play"));
  // Shown, though the menu's daily popup has opened over the list since and hides it whole.
  EXPECT_TRUE(FindNode("Strip/Won"));
}

TEST_F(EventRestaurantTest, PlayTakesOneEnergyAndTheEquippedBoostersOrOffersEnergyWhenThereIsNone) {
  EnterMenu();
  Data().SetEnergy(0);
  Data().SetEnergyTimeStamp(TimeStamp::UtcNow());
  OpenList();
  driver.TapWhenReady("Strip/Play");
  driver.Until("EnergyPanel");
  EXPECT_EQ(driver.SceneName(), "MainMenu");
  driver.Back();

  Data().SetEnergy(3);
  Data().AddItem(ItemId::kAntiOvercook, 2);
  const int stock = Data().GetItemQuantity(ItemId::kAntiOvercook);
  LevelDataController::instance->AddItem(ItemId::kAntiOvercook);
  driver.TapWhenReady("Strip/Play");
  driver.Until("Restaurant51");
  EXPECT_EQ(Data().Energy(), 2);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kAntiOvercook), stock - 1);
  EXPECT_EQ(Events().currentChapter, kFestival);
}

TEST_F(EventRestaurantTest, ClosingTheListCallsOffTheStart) {
  EnterMenu();
  OpenList();
  driver.TapWhenReady("Strip/Play");
  List().HidePanel();
  driver.Wait(2);
  EXPECT_EQ(driver.SceneName(), "MainMenu");
}

// Both kinds of list select the current level, and an event's list may open over the restaurant's while that one is
// still opening: each selects its level as it settles, in an order that depends on how the restaurant's was opened (by
// Play, or by a level on the map) and on the moment. Whichever came last, each list's Play starts the level selected in
// it, and closing the event's list gives the restaurant's card its own level back.
TEST_F(EventRestaurantTest, EachListPlaysTheLevelChosenInItWhicheverSettledLast) {
  for (const char* opener : {"PlayButton", "Segment0/1_11"}) {
    for (const auto& [button, chapter] : {std::pair{"FestivalButton", kFestival}, {"FairButton", kFestival + 1}}) {
      for (const bool playsEvent : {true, false}) {
        int rounds = 0;
        for (int frames = 0;; ++frames) {
          driver.Restart();
          EnterMenu();
          Data().SetEnergy(1);  // Each round pays for its start.
          driver.Tap(opener);
          driver.Step(frames);
          if (driver.CanTap(button)) driver.Tap(button);
          driver.Wait(1);
          // The restaurant's list has come up over the bar.
          if (std::ranges::count(driver.Panels(), "EventPanel") == 0) break;
          ++rounds;
          SCOPED_TRACE(fmt::format("{} then {} after {} frames, {}", opener, button, frames, playsEvent));
          if (playsEvent) {
            driver.TapWhenReady("StripPlace/Strip/Play");
            driver.Until(fmt::format("Restaurant{}", chapter));
            EXPECT_EQ(LevelDataController::instance->currentLevel->Id(), (LevelId{chapter, 1}));
            continue;
          }
          driver.TapWhenReady("EventPanel/Body/Close");
          driver.Wait(1);
          EXPECT_EQ(LevelDataController::instance->currentLevel->Id(), (LevelId{1, 11}));
          driver.TapWhenReady("Stages/Play");
          driver.Until("Restaurant1");
          EXPECT_EQ(Data().currentChapter, 1);
          EXPECT_EQ(LevelDataController::instance->currentLevel->Id(), (LevelId{1, 11}));
        }
        EXPECT_GT(rounds, 1) << opener << " then " << button;
      }
    }
  }
}

// A level started from the restaurant's list is the one its kitchen plays, even with the festival's list opened at
// any moment before the kitchen loads: that list selects its first level as it settles, which may fall in the load.
TEST_F(EventRestaurantTest, TheLevelStartedIsTheOnePlayedWhateverOpensAsItsKitchenLoads) {
  int tapped = 0;
  for (int frames = 0;; ++frames) {
    EnterMenu();
    // No free gold is offered as the panel closes, so that the bar is free to tap.
    Data().timeCoinRV = Time::Now();
    Data().timeDelayCoinRV = 600;
    Data().SetEnergy(1);  // Each round pays for its start.
    lab::OpenLevels(driver, 1);
    driver.TapWhenReady("Stages/Play");
    driver.Tap("DetailPanel/Body/Close");
    driver.Step(frames);
    if (SceneController::instance->IsLoading()) break;
    if (!driver.CanTap("FestivalButton")) continue;
    driver.Tap("FestivalButton");
    ++tapped;
    driver.Until("Restaurant1");
    driver.Wait(1);
    EXPECT_EQ(LevelDataController::instance->currentLevel->Id(), (LevelId{1, 11})) << frames;
  }
  EXPECT_GT(tapped, 0);
}

TEST_F(EventRestaurantTest, EachBoxOpensOncePaysAndRunsTheListOn) {
  EnterMenu();
  const int rubies = Data().Ruby();
  const int secondChances = Data().GetItemQuantity(ItemId::kSecondChance);
  for (const int end : {5, 10, 15}) {
    WinUpTo(end);
    List().Init(kFestival);
    driver.Wait(1);
    driver.Tap("FestivalLevelBox");
    driver.Tap("FestivalLevelBox");
    driver.Until("Buttons/Claim");
    driver.Tap("Claim");
    driver.Wait(1);
    EXPECT_EQ(IntPref("event_res_reward_progress_51").Get(), end / 5 - 1);
    EXPECT_EQ(static_cast<bool>(List().GetLevelBtn(end + 1)), end < 15) << end;
  }
  EXPECT_EQ(Data().Ruby(), rubies + 100);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kSecondChance), secondChances + 3 + 1 + 2);

  // Every box has paid: the list ends without one.
  List().Init(kFestival);
  driver.Wait(1);
  EXPECT_FALSE(FindComponent<EventLevelBoxController>());
  EXPECT_TRUE(List().GetLevelBtn(15));
}

}  // namespace
}  // namespace pan
