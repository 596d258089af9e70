/*
 * Runs the live events' data controllers through launches of the game, with settings handed in as
 * remote content or as files in the data folder. Content has to be in place before the launch that
 * is to read it; the tests then look at the controllers' answers: which events are active, whether
 * a pack is on offer, how a harvest counts, and what is left of a table or save that was damaged.
 */
#include "engine/data/data_folder.h"
#include "events/harvest/harvest_data_controllers.h"
#include "events/passes/pass_data_controllers.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_data_controllers.h"
#include "support/player_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

/// The tests' clock stands at 10:00 local time, two hours ahead of UTC, on the first and only day of these settings.
constexpr char kOnToday[] = R"({"active":true, "dayStart":"2026/3/1", "dayEnd":"2026/3/2",
    "ItemOrangeHarvest":[{"levelCount":5}, {"levelCount":10}, {"levelCount":16}], "ItemPumkin":[{"levelCount":5}]})";

class LiveEventDataTest : public PlayerTest {
 protected:
  // Fills in only the keys a test has not set: emplace leaves an existing entry alone, so a test's
  // own faulty content wins over the shared settings.
  void LaunchWithAllOn(Remote remote = {}) {
    for (const char* key : {"event_pass_data", "christmas_night_data", "easter_day_pass_data", "collect_heart_data",
                            "item_orange_harvest_datas", "item_pumkin_datas", "super_chef_data"}) {
      remote.emplace(key, kOnToday);
    }
    Launch(remote);
  }

  // Names are joined in the fixed order of the calls below, each with a trailing space, so the
  // expected strings depend on both.
  static std::string ActiveEvents() {
    std::string names;
    const auto add = [&](const char* name, const LiveEvent& event) { names += event.GetActiveEvent() ? name : ""; };
    add("pass ", *EventPassDataController::instance);
    add("christmas ", *ChristmasNightDataController::instance);
    add("easter ", *EasterDayPassDataController::instance);
    add("hearts ", *CollectHeartDataController::instance);
    add("orange ", *OrangeHarvestDataController::instance);
    add("pumpkin ", *PumkinDataController::instance);
    add("chef ", *SuperChefDataController::instance);
    return names;
  }

  const TestLog log;
};

TEST_F(LiveEventDataTest, EventsShipOutOfSeasonAndFollowTheirLocalDatesOnceSwitchedOn) {
  EXPECT_EQ(ActiveEvents(), "pass orange pumpkin ")
      << "the passes and the harvests ship switched on, for their seasons; the event pass's and the harvests' dates "
         "are their callers'";
  LaunchWithAllOn();
  EXPECT_EQ(ActiveEvents(), "pass christmas easter orange chef ")
      << "the pumpkin's table is short, and the hearts stand back for Christmas night";
  EXPECT_EQ(OrangeHarvestDataController::instance->GetLevelOpenEvent(), (LevelId{1, 14}));
  EXPECT_TRUE(OrangeHarvestDataController::instance->CanDisplayPack());

  // From 10:00 this reaches midnight, the very start of dayEnd. The events that check their dates
  // are off by then, so the end day is not part of the season.
  driver->Skip(14 * kSecondsPerHour);
  EXPECT_EQ(ActiveEvents(), "pass orange ") << "these two leave the dates to their callers";
  EXPECT_FALSE(OrangeHarvestDataController::instance->CanDisplayPack());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(LiveEventDataTest, FaultyContentTurnsItsEventOff) {
  LaunchWithAllOn(
      {{"item_event_pass_data", R"({"ItemEventPass":[{"ticketRequire":2}]})"},
       {"christmas_night_data", "{not json"},
       {"easter_day_pass_data", R"({"active":true, "level":"soon", "dayStart":"2026/1/1", "dayEnd":"2027/1/1"})"},
       {"item_super_chef_data", R"({"itemSuperChefDefaults":[]})"}});
  // Hearts are back because Christmas night, which they give way to, failed to parse. The pumpkin
  // is still off for its short table.
  EXPECT_EQ(ActiveEvents(), "hearts orange ");
  EXPECT_EQ(ItemEventPassDataController::instance->GetItemEventPassData(0), nullptr);
  EXPECT_EQ(ItemCollectHeartDataController::instance->GetItemCollectHeartData(-1), nullptr);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(LiveEventDataTest, ASeasonalPackNeedsItsDatesAndItsLevel) {
  Launch({{"event_data", R"({"valentine":{"timeStart":"2026/3/1", "timeEnd":"2026/3/2"}})"}});
  // Held by reference, so the same slot is asked before and after the levels are passed; its dates
  // already hold, and only the level changes the answer.
  const EventData& calendar = PlayerClassifyController::instance->eventData;
  EXPECT_FALSE(calendar.valentine.IsOffered());
  PassLevels(1, 4);
  EXPECT_TRUE(calendar.valentine.IsOffered());
  EXPECT_FALSE(calendar.noelday.IsOffered()) << "a slot that is left out never opens";
}

TEST_F(LiveEventDataTest, ThreeLostLivesSendAHarvestBackToTheLastMilestoneClaimed) {
  LaunchWithAllOn();
  Harvest& harvest = *OrangeHarvestDataController::instance;
  // Runs the loss check before reading, so that spent lives are settled by the time the text is
  // made.
  const auto bar = [&] {
    harvest.CheckCountLevelLose();
    return fmt::format("{}/{} lives={}", harvest.ProgressSpan()->fillNow, harvest.ProgressSpan()->fillMax,
                       harvest.lives.Get());
  };
  harvest.RecordWin();
  EXPECT_EQ(bar(), "0/5 lives=3") << "nothing counts before the introduction";

  IntPref("HasShowOrangeHarvest").Set(1);
  // Seven wins with the first milestone (5) claimed leave 7 - 5 = 2 towards the next, which is 10
  // - 5 = 5 away. The win before the introduction would have made it 3.
  for (int i = 0; i < 7; ++i) harvest.RecordWin();
  IntPref("oh_claimReward").Set(1);
  harvest.RecordLoss();
  harvest.RecordQuit();
  EXPECT_EQ(bar(), "2/5 lives=1");
  // One life is left, so the first of these losses spends it. The check then puts the count back
  // from 7 to the claimed 5, which reads 0/5, and restores three lives.
  harvest.RecordLoss();
  harvest.RecordLoss();
  EXPECT_EQ(bar(), "0/5 lives=3");
  EXPECT_EQ(IntPref("oh_CountLevelPlay").Get(), 5);

  // All three milestones are claimed, so there is no next one to measure.
  harvest.claimReward.Set(3);
  EXPECT_FALSE(harvest.ProgressSpan());
}

TEST_F(LiveEventDataTest, TheLeaderboardFindsThePlayerByNameAndSurvivesADamagedFile) {
  // Looks the instance up at each call, since the test launches repeatedly and must not hold on to
  // an earlier run's table.
  const auto rows = []() -> auto& { return DataSuperChefListName::instance->superChefNameData2.superChefNameData; };
  DataFolder::Get().Write("SuperCheftData.json", R"({"superChefNameData":[{"point":0,"nameUserFake":"You"},
      {"point":50,"nameUserFake":"Ada"}, {"point":10,"nameUserFake":"Bea"}]})");
  Launch();
  prefs::kRankUser.Set(0);  // Stale: that is Ada's row.
  prefs::kPointUser.Set(12);
  DataSuperChefListName::instance->UpdateRank();
  // With 12 points the player belongs between Ada's 50 and Bea's 10, at index 1. The second update
  // finds nothing to move and clears the flag.
  EXPECT_EQ(prefs::kRankUser.Get(), 1);
  EXPECT_TRUE(DataSuperChefListName::instance->isUpdateRank);
  DataSuperChefListName::instance->UpdateRank();
  EXPECT_FALSE(DataSuperChefListName::instance->isUpdateRank);

  // The new order and points must have been saved to outlast the relaunch.
  Launch();
  EXPECT_EQ(rows().at(0).point, 50);
  EXPECT_EQ(rows().at(1).point, 12);

  DataFolder::Get().Write("SuperCheftData.json", "{\"superChef");
  Launch();
  EXPECT_EQ(rows().size(), 100);
}

// A damaged file is reported once, with what is wrong with it, what the game does instead and where it is kept.
TEST_F(LiveEventDataTest, ADamagedFileIsReportedOnceWithItsReason) {
  struct Case {
    std::string_view file;
    std::string_view contents;
    std::string_view reason;
  };
  // The first table does not parse, the second parses but lacks the player, and the third is a
  // save without its header, so each takes a different path to its warning.
  const Case cases[] = {
      {"SuperCheftData.json", "{\"superChef", "starting table"},
      {"SuperCheftData.json", R"({"superChefNameData":[{"point":3,"nameUserFake":"Ada"}]})", "player's row is missing"},
      {"event_data.dat", "not a save", "header record is missing"},
  };
  for (const Case& c : cases) {
    driver.reset();  // Its quit would write over the damage.
    ReplaceFile(folder.path / "data" / c.file, c.contents);
    // A fresh log for each case, opened before the launch, keeps earlier warnings out of the
    // count.
    const TestLog damage;
    Launch();
    driver->Wait(1);
    std::vector<std::string> about;
    std::ranges::copy_if(damage.warnings, std::back_inserter(about),
                         [&](const std::string& line) { return line.find(c.file) != std::string::npos; });
    // Must stop the test on failure, as the lines below index the first entry.
    ASSERT_EQ(about.size(), 1) << c.contents << ": " << testing::PrintToString(about);
    EXPECT_THAT(about[0], testing::HasSubstr(c.reason));
    EXPECT_THAT(about[0], testing::HasSubstr(fmt::format("kept as {}.damaged-", c.file)));
  }
}

}  // namespace
}  // namespace pan
