/*
 * Exercises the super chef event from its ranking to its end reward. Score stores the player's
 * points and lets the board re-rank; a move up leaves isUpdateRank set and the old place in
 * kRankUserCache, and the panel later plays the climb from the one to the other. CheckUpdateRank
 * is the daily step, which lets the rivals grow and must not swallow a climb still waiting. The
 * rest checks what a final place pays, that it pays once, and how the event copes with bad
 * content.
 */
#include "engine/data/data_folder.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_controller.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "events/super_chef/super_chef_panel.h"
#include "events/super_chef/super_chef_rewards.h"
#include "lab/menu_visit.h"
#include "shop/piggy/piggy_bank.h"
#include "support/home_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using Rows = std::vector<DataSuperChefNameUserFake>;

class SuperChefTest : public HomeTest {
 protected:
  static DataSuperChefListName& Board() { return *DataSuperChefListName::instance; }
  // Gives the live rows, which are re-sorted as points change. Tests that compare before and after
  // take a copy.
  static Rows& Table() { return Board().superChefNameData2.superChefNameData; }

  /// The event running on the tests' day, introduced to a player past its opening level.
  static void RunEvent() {
    LiveEventData& settings = SuperChefDataController::instance->settings;
    settings.active = true;
    settings.dayStart = "2026/2/1";
    settings.dayEnd = "2026/4/1";
    prefs::kHasShowSuperChef.Set(1);
    prefs::kHasOpenSuperChefFirst.Set(1);
    prefs::kSuperChefHash.Set(static_cast<float>(TimeStamp::LocalNow() + kSecondsPerDay));
  }

  // Ranks at once, as a win does: afterwards kRankUser is the new place and isUpdateRank tells
  // whether it moved.
  static void Score(int points) {
    prefs::kPointUser.Set(points);
    Board().UpdateRank();
  }

  const TestLog log;
};

TEST_F(SuperChefTest, RivalsAreNamedOnceAndGrowByPlaceFromTheSecondDayOn) {
  // A fixed seed, so that names and growth are the same in each run.
  Random random(7);
  Board().NameRivals(random);
  for (const DataSuperChefNameUserFake& row : Table()) {
    EXPECT_FALSE(row.nameUserFake.empty());
    EXPECT_LE(row.nameUserFake.size(), 11U) << row.nameUserFake;
  }
  const Rows named = Table();
  // Names already given must stay, though the generator has moved on and would now draw others.
  Board().NameRivals(random);
  EXPECT_EQ(Table()[3].nameUserFake, named[3].nameUserFake);

  const auto pointsBy = [](const Rows& rows) {
    std::map<std::string, int> points;
    // Adds up points by name and picture, which makes the comparison independent of the order of
    // the rows.
    for (const auto& row : rows) points[row.nameUserFake + "#" + std::to_string(row.ava)] += row.point;
    return points;
  };
  Board().CheckUpdateRank(12, random);
  Board().CheckUpdateRank(12, random);
  EXPECT_EQ(pointsBy(Table()), pointsBy(named)) << "the install's first day and a second look that day grow nothing";

  const Rows before = Table();
  // The next day's number is what lets the rivals grow.
  Board().CheckUpdateRank(13, random);
  for (int place = 0; place < std::ssize(before); ++place) {
    const DataSuperChefNameUserFake& row = before[place];
    // Looked up by name, since the growth may have moved the row. The place in the copy, from
    // before the growth, decides the range.
    const auto now = std::ranges::find(Table(), row.nameUserFake, &DataSuperChefNameUserFake::nameUserFake);
    ASSERT_NE(now, Table().end());
    const int gain = now->point - row.point;
    if (row.IsPlayer()) {
      EXPECT_EQ(gain, 0);
    } else if (place < 5) {
      // The first five places gain 300 to 599 points, the others below 75 to 249.
      EXPECT_TRUE(gain >= 300 && gain < 600) << place << ": " << gain;
    } else if (now->nameUserFake == row.nameUserFake && named.size() == before.size()) {
      EXPECT_TRUE(gain >= 75 && gain < 250) << place << ": " << gain;
    }
  }
  // The stored rank is an index from 0 into the sorted table.
  EXPECT_EQ(Table().at(prefs::kRankUser.Get()).nameUserFake, "You");
  EXPECT_EQ(prefs::kRankUserCache.Get(), prefs::kRankUser.Get()) << "a move by the night's growth is not shown";
  EXPECT_FALSE(DataFolder::Get().Read("SuperCheftData.json").IsMissing());
}

TEST_F(SuperChefTest, AWinsClimbOutlastsTheMenuStartThatComesBeforeThePanel) {
  Board().CheckUpdateRank(12, Random::Game());
  const int from = prefs::kRankUser.Get();
  // One point more than the row at index 10 takes exactly that index and pushes the row down.
  Score(Table().at(10).point + 1);
  ASSERT_TRUE(Board().isUpdateRank);
  EXPECT_EQ(prefs::kRankUser.Get(), 10);

  Board().CheckUpdateRank(12, Random::Game());
  EXPECT_TRUE(Board().isUpdateRank);
  // The cache keeps the old place as the start of the climb until the panel has shown it.
  EXPECT_EQ(prefs::kRankUserCache.Get(), from);

  // A win that moves nothing has no climb to show.
  Score(prefs::kPointUser.Get());
  EXPECT_FALSE(Board().isUpdateRank);
  // With no climb waiting, the same daily step does bring the cache up to the current place.
  Board().CheckUpdateRank(12, Random::Game());
  EXPECT_EQ(prefs::kRankUserCache.Get(), 10);
}

TEST_F(SuperChefTest, ThePanelShowsTheClimbPlaceByPlaceAndSettlesOnTheNewPlace) {
  RunEvent();
  lab::EnterQuietMenu(*driver);
  const int from = prefs::kRankUser.Get();
  // One point above the rival three rows up, for a climb of exactly three places.
  Score(Table().at(from - 3).point + 1);
  ASSERT_EQ(prefs::kRankUser.Get(), from - 3);
  // Renamed after the ranking, so the long name is sure to stand in the first row.
  Table().at(0).nameUserFake = "Đặng Thị Ngọc Lan";
  SuperChefController::instance->OpenPackPanel();
  const auto place = [] { return TextOf("Floating/Place"); };
  driver->Wait(0.05);
  // Places are shown from 1 but stored from 0, hence the added one.
  EXPECT_EQ(place(), std::to_string(from + 1)) << "the climb starts at the old place";
  std::vector<std::string> shown;
  // Looks every 0.02 seconds and records a place only when it changes. From index 20 the list
  // would read 21, 20, 19, 18; a skipped place would show as a gap.
  for (int frame = 0; frame < 60 && shown.size() < 4; ++frame) {
    driver->Wait(0.02);
    if (shown.empty() || shown.back() != place()) shown.push_back(place());
  }
  EXPECT_THAT(shown, testing::ElementsAre(std::to_string(from + 1), std::to_string(from), std::to_string(from - 1),
                                          std::to_string(from - 2)));
  driver->Wait(3);
  // The limit counts letters, not bytes: in UTF-8 these eleven take 16 bytes, and a cut after 11
  // bytes would split the "ị".
  EXPECT_EQ(TextOf("Content/SuperChefRow/Name"), "Đặng Thị Ng") << "eleven letters, none cut in two";
  EXPECT_FALSE(Board().isUpdateRank);
  EXPECT_FALSE(FindComponent<SuperChefPanelController>()->IsClimbing());

  // The next opening has nothing to climb.
  FindComponent<SuperChefPanelController>()->OnHide();
  driver->Wait(kSettled);
  SuperChefController::instance->OpenPackPanel();
  driver->Wait(0.05);
  EXPECT_FALSE(FindComponent<SuperChefPanelController>()->IsClimbing());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(SuperChefTest, TheFinalPlacePaysWhatItsListHoldsAndFits) {
  // Only the first three entries can pay, and one that is left out still uses up its turn. Here
  // that leaves "Auto Serve", while "Double Coin" in fourth place is never reached.
  const ItemSuperChefList list{
      {{"Auto Serve", 3}, {"Gem", 40}, {"Instant", 0}, {"Double Coin", 2}, {"Limitless Energy", 30}}};
  const ItemSuperChefList shortList{{{"2 Chance", 1}}};
  struct Case {
    int place;
    const ItemSuperChefList* list;
    int minutes;
    std::vector<int> ids;
    bool showsBoard = false;
  };
  const Case cases[] = {
      {0, &list, 30, {130000}},  // the unknown name and the empty amount are left out; the fourth is not paid
      {1, &shortList, 30, {100300}}, {2, nullptr, 25, {}},     {4, &list, 15, {130000}}, {7, &list, 10, {}},
      {49, nullptr, 10, {}},         {60, &list, 0, {}, true}, {100, &list, 0, {}},      {-1, &list, 0, {}},
  };
  for (const Case& test : cases) {
    const SuperChefEndReward reward = SuperChefEndRewardFor(test.place, test.list);
    EXPECT_EQ(reward.minutes, test.minutes) << test.place;
    EXPECT_EQ(reward.itemIds, test.ids) << test.place;
    EXPECT_EQ(reward.showsBoard, test.showsBoard) << test.place;
  }
  EXPECT_EQ(SuperChefRewardId("Customer New"), 310000);
  // 0 is the answer for a name that this event does not pay.
  EXPECT_EQ(SuperChefRewardId("Avatar CN"), 0);
}

TEST_F(SuperChefTest, TheEndRewardIsPaidOnceAndThenThePostLevelChainGoesOn) {
  RunEvent();
  Score(5000);
  // The player's time ran out after the event's last day.
  prefs::kSuperChefHash.Set(static_cast<float>(TimeStamp::LocalNow() - 10));
  SuperChefDataController::instance->settings.dayEnd = "2026/2/20";
  Data().GetTutorialData().push_back(PiggyBank::kIntroTutorial);
  // A win followed by the menu sets off the chain of panels after a level, where the end reward
  // takes its turn.
  Win({1, 6});
  lab::EnterMenu(*driver);
  EXPECT_EQ(prefs::kSuperChefDone.Get(), 1);
  EXPECT_EQ(prefs::kIsCollelctDoneEventSuperChef.Get(), 1);
  ASSERT_TRUE(driver->Sees("RewardPanel"));
  // The chain waits behind the reward, so the next panel must not be up yet.
  EXPECT_FALSE(driver->Sees("PreOrderGiftPanel"));
  // Read while the popup is open, so the difference is what the claim itself adds.
  const int autoServe = Data().GetItemQuantity(130000);
  Tap("Claim");
  EXPECT_EQ(Data().GetItemQuantity(130000), autoServe + 3);

  Win({1, 6});
  lab::EnterMenu(*driver);
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("PreOrderGiftPanel"))
      << "the chain no longer stops at the super chef";
  // The second visit finds the reward marked as collected and adds nothing.
  EXPECT_EQ(Data().GetItemQuantity(130000), autoServe + 3);
}

TEST_F(SuperChefTest, BadContentTurnsTheEventOffOrPaysWhatIsUsable) {
  // Fetches the controller anew at each call, as the content is launched several times.
  const auto isOn = [] { return SuperChefDataController::instance->GetActiveEvent(); };
  constexpr char kOn[] = R"({"active":true, "dayStart":"2026/3/1", "dayEnd":"2026/3/2"})";
  Launch({{"super_chef_data", kOn}});
  EXPECT_TRUE(isOn());
  // A word where a number belongs turns the whole event off, although the rest is the same as in
  // the content above.
  Launch({{"super_chef_data", R"({"active":true, "level":"two", "dayStart":"2026/3/1", "dayEnd":"2026/3/2"})"}});
  EXPECT_FALSE(isOn());
  Launch({{"super_chef_data", kOn}, {"item_super_chef_data", R"({"itemSuperChefDefaults":[]})"}});
  EXPECT_FALSE(isOn());

  // Short lists, one too long and one of no use stay on: each place pays what its list has.
  Launch({{"super_chef_data", kOn},
          {"item_super_chef_data", R"({"itemSuperChefDefaults":[{"itemsList":[{"typeReward":"Gem","number":5},
              {"typeReward":"Anti Over","number":1},{"typeReward":"Instant","number":1},
              {"typeReward":"Auto Serve","number":1},{"typeReward":"Energy","number":1}]},{}]})"}});
  EXPECT_TRUE(isOn());
  const ItemSuperChefDataController& lists = *ItemSuperChefDataController::instance;
  // "Gem" is unknown here but takes one of the three turns, so "Auto Serve" in fourth place goes
  // unpaid.
  EXPECT_EQ(SuperChefEndRewardFor(0, lists.GetItemSuperChefData(0)).itemIds, (std::vector{100000, 120000}));
  // The list for place 20 has nothing in it, so the lookup gives null, and the place still earns
  // its 10 minutes.
  EXPECT_EQ(lists.GetItemSuperChefData(SuperChefListFor(20)), nullptr);
  EXPECT_EQ(SuperChefEndRewardFor(20, nullptr).minutes, 10);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace pan
