/*
 * Checks how content and settings from a remote configuration take the place of the shipped ones,
 * and what reaches the log on the way. Values arrive in one of two ways: a local test server
 * answers a real fetch, or a map of keys and texts goes straight to Launch. After either, the
 * tests read the loaded tables back through Data() and compare them with the shipped values. The
 * log is captured beside them, because a refused value shows itself there as a warning that names
 * its key.
 */
#include "core/prefs.h"
#include "core/remote/firebase_service_controller.h"
#include "platform/device.h"
#include "support/player_test.h"
#include "support/test_log.h"
#include "support/test_server.h"

namespace pan {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class RemoteContentTest : public PlayerTest {
 protected:
  /// Starts the game with the server as its remote configuration, and loads once the fetch has ended.
  void LaunchAgainstServer() {
    // The running game ends before its settings file changes, since the driver built below starts
    // from these options.
    driver.reset();
    // Planted values are dropped, so that what the tests see can come from the server's answer.
    options.remote.clear();
    options.settings = folder.path / "settings.json";
    // Doubled braces stand for single ones in a format string, so the file reads {"remoteConfig":
    // {"address": "..."}} with the server's URL filled in.
    ReplaceFile(options.settings, fmt::format(R"({{"remoteConfig": {{"address": "{}"}}}})", server.Url("/config")));
    driver.emplace(options);
    bool ended = false;
    FirebaseServiceController::instance->fetchEnded.Connect([&] { ended = true; });
    driver->Until([&] { return ended; });
    driver->Step(3);
    Data().LoadLocalData();
  }

  TestServer server;
  TestLog log;
};

TEST_F(RemoteContentTest, AServersValuesWinAndBadOnesFallBackToTheShippedFiles) {
  // Read before the relaunch, while the shipped table is in use, to recognise the fallback later.
  const int shippedCost = Data().GetItemCost(ItemId::kPudding);
  // The level is well formed and wins. The others each go wrong differently: a text where a table
  // belongs, a text that is no JSON, an empty value, and a word where a number is expected. The
  // shop value "2" is plain and valid.
  const Remote values{{"level_1_1", R"({"objective":[777]})"},
                      {"item_config", R"({"items":"none"})"},
                      {"res_config_2", "this is no JSON, though it is long"},
                      {"res_config_3", ""},
                      {"showshopfull", "2"},
                      {"ruby_wave_friend", "many"}};
  server.Answer("/config", ToJson(values));
  LaunchAgainstServer();

  EXPECT_TRUE(FirebaseServiceController::instance->isCompleted);
  EXPECT_EQ(Data().GetLevel(1, 1)->Objective(), 777);
  EXPECT_EQ(Data().GetItemCost(ItemId::kPudding), shippedCost);
  // Neither the broken second table nor the empty third one shortens the list; both fall back to
  // the shipped files.
  EXPECT_EQ(Data().restaurantDatas.size(), 17);
  EXPECT_EQ(prefs::kShopIngameAbTest.Get(), "2");
  EXPECT_EQ(prefs::kAbTesting.Get(), "1");
  EXPECT_EQ(prefs::kWaveRubyValue.Get(), 1);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("item_config")));
  EXPECT_THAT(log.warnings, Contains(HasSubstr("res_config_2")));

  // The server now fails with status 500, while the options keep the same folders, so values
  // stored by the first run can still be found.
  server.Answer("/config", "", 500);
  LaunchAgainstServer();
  EXPECT_FALSE(FirebaseServiceController::instance->isCompleted);
  EXPECT_EQ(Data().GetLevel(1, 1)->Objective(), 777) << "the last run's values hold when a fetch fails";
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RemoteContentTest, TheAdsTrackTakesARemoteTableThatFillsItsPagesAndTheShippedOneOtherwise) {
  static constexpr int kRuby = 100500;
  // Builds a table of equal cells. With zeroAt at 12 the thirteenth cell gets the quantity 0; the
  // default of -1 matches no cell, as they count from 0.
  const auto table = [](int cells, int zeroAt = -1) {
    std::string rewards;
    for (int cell = 0; cell < cells; ++cell)
      rewards += fmt::format("{}{{\"ItemID\":{},\"Quantity\":{}}}", cell ? "," : "", kRuby, cell == zeroAt ? 0 : 7);
    return fmt::format("{{\"AdsReward\":[{}]}}", rewards);
  };
  // A copy, because the launches below load the table anew.
  const std::vector<CookingReward> shipped = Data().adsRewardData.AdsReward;
  struct Case {
    std::string text;
    /// 0 when the shipped table is used instead.
    std::size_t cells;
  };
  // Twenty cells are enough and 25 are taken too, so 20 is no exact size. Nineteen are too few,
  // one empty quantity spoils a table of the right size, and the last text is a list instead of an
  // object.
  const Case cases[] = {{table(20), 20}, {table(25), 25}, {table(19), 0}, {table(20, 12), 0}, {"[7, 7]", 0}};
  for (const Case& c : cases) {
    log.warnings.clear();
    Launch({{"ads_reward_data", c.text}});
    const std::vector<CookingReward>& track = Data().adsRewardData.AdsReward;
    const bool isUsed = c.cells > 0;
    ASSERT_EQ(track.size(), isUsed ? c.cells : shipped.size()) << c.text;
    EXPECT_EQ(track.front().ItemID, isUsed ? kRuby : shipped.front().ItemID) << c.text;
    EXPECT_EQ(track.front().Quantity, isUsed ? 7 : shipped.front().Quantity) << c.text;
    const auto namesKey = [](const std::string& line) { return line.find("ads_reward_data") != std::string::npos; };
    // A refused table is reported in exactly one warning, and an accepted one in none.
    EXPECT_EQ(std::ranges::count_if(log.warnings, namesKey), isUsed ? 0 : 1) << c.text;
  }
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(RemoteContentTest, AShortValueEndsTheRestaurantTable) {
  // An empty object is valid JSON but too short to be a restaurant, so the table stops after the
  // first two. An empty text, as in the first test, leaves all 17.
  Launch({{"res_config_3", "{}"}});
  EXPECT_EQ(Data().restaurantDatas.size(), 2);
}

TEST_F(RemoteContentTest, TheCalendarTheSalesAndTheConsentAlwaysLogWhatTheServerSent) {
  for (const ContentSource& source :
       {FirebaseServiceController::GetEventData(), FirebaseServiceController::GetSalePackData(),
        FirebaseServiceController::GetRemoteCMP()}) {
    log.infos.clear();
    source.ReadText();
    // The pattern is known only at run time, so fmt::runtime has to exempt it from the check at
    // compile time.
    EXPECT_THAT(log.infos, Contains(fmt::format(fmt::runtime(source.remoteLog), ""))) << source.key;
    EXPECT_THAT(log.infos, Contains(HasSubstr(std::string(source.assetLog).substr(0, 4)))) << source.key;
  }
  log.infos.clear();
  FirebaseServiceController::GetPlayerClassifyData().ReadText();
  EXPECT_THAT(log.infos, Not(Contains(HasSubstr("GetPlayerClassifyData")))) << "only when the server's value is used";
}

TEST_F(RemoteContentTest, OnlyListedIdsGetTheTestToolsAndTheListIsNeverLogged) {
  EXPECT_FALSE(Data().IsTestUser());
  // The list holds an empty id on purpose: the player has no user id yet, and the two must not
  // count as a match.
  Launch({{"deviceid_data", R"({"deviceId":["", "secret"]})"}});
  EXPECT_FALSE(Data().IsTestUser()) << "an empty user id matched";
  Data().SaveUserID("secret");
  EXPECT_TRUE(Data().IsTestUser());
  EXPECT_THAT(log.infos, Not(Contains(HasSubstr("secret"))));

  // With the user id emptied again, the device's own id is what can match.
  Data().SaveUserID("");
  Launch({{"deviceid_data", ToJson(DeviceIdData{{Device::Get().Facts().id}})}});
  EXPECT_TRUE(Data().IsTestUser());
}

}  // namespace
}  // namespace pan
