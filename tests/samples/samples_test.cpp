/*
 * Drives the sample scenes from outside, with taps on named nodes and typed input, and judges them
 * by label texts, log lines and the requests that reached the test server. The fixture puts the
 * server's answers in place before it starts the samples, because the first requests go out during
 * that start. Simulated time moves on through Live, so whatever needs a request or a countdown is
 * checked after a wait.
 */
#include "samples/samples.h"

#include "engine/render/label.h"
#include "sdk/backend_test.h"

namespace pan::sdk {
namespace {

using testing::Contains;

class SamplesTest : public BackendTest {
 protected:
  SamplesTest() {
    ServeAds();
    server.Answer("/api/app/getUpdate", R"({"forceUpdate":1,"message":"Please update"})");
    server.Answer("/api/user/properties", R"({"data":{"lang":"en"}})");
    UseServer();
    samples::StartSamples();
    Live(2);
  }

  void TapAndWait(std::string_view path, double seconds = 2) {
    Tap(path);
    Live(seconds);
  }
  void Send(const InputEvent& event) {
    application.Push(event);
    Live(1);
  }
  static std::string Shown(std::string_view path) { return FindNode(path)->Require<Label>().PlainText(); }
};

TEST_F(SamplesTest, TheHubLogsInByHandAndTheLeaderboardTakesOnlyNumbers) {
  EXPECT_EQ(Shown("LoginStatus"), "QBX Logged");
  EXPECT_EQ(Shown("UpdateMessage"), "Force: Please update");
  EXPECT_EQ(Shown("IAPRevenue"), R"({"lang":"en"})");
  EXPECT_EQ(Count(kLoginPath), 1);
  EXPECT_EQ(ParseMessagePack(Last(kLoginPath).body).At(13).AsString(), "userA");

  // A row shows the fourth and sixth fields of its entry: "VN|Vietnam|1|Ann||90" becomes "Ann -
  // 90", and the 0 that ends Bo's entry is not shown.
  server.Answer("/api/leaderboard/global", R"({"leaderboard":["VN|Vietnam|1|Ann||90","FR|France|2|Bo||70|0"]})");
  server.Answer("/api/leaderboard/update", "1");
  TapAndWait("Leaderboard");
  EXPECT_EQ(Shown("Rows"), "Ann - 90\nBo - 70\n");
  for (const char* typed : {"12", "x"}) {
    Tap("Score");
    Send(TextEvent{typed});
    TapAndWait("Send");
  }
  // Send was tapped twice but one update arrived: "12" went out as a JSON number, and "x" caused
  // no request.
  EXPECT_EQ(Count("/api/leaderboard/update"), 1);
  EXPECT_EQ(Last("/api/leaderboard/update").body, R"({"score":12})");
  EXPECT_EQ(Count("/api/leaderboard/global"), 2);
}

TEST_F(SamplesTest, TheAdsSceneFallsBackOnInHouseAdsOnEveryVisit) {
  TapAndWait("Ads");
  TapAndWait("Interstitial", 6);
  TapAndWait("Close");
  EXPECT_THAT(log.warnings, Contains("No Ads OutHouse"));
  EXPECT_THAT(log.infos, Contains("Ad Interstitial closed"));

  TapAndWait("Back");
  TapAndWait("Ads");
  // Close exists only once the video's 15-second countdown is over, so the wait has to be longer
  // than that.
  TapAndWait("Video", 17);
  TapAndWait("Close");
  EXPECT_THAT(log.infos, testing::IsSupersetOf({"User nhan thuong", "Video Ad closed"}));
}

TEST_F(SamplesTest, TheEventsSceneUsesTheOtherServices) {
  server.Answer("/api/sdk/ranking/finishes", R"([{"id":"old","topPlayerRawDatas":["1|Ann||9"]}])");
  server.Answer("/api/sdk/ranking/claim/old", "1");
  TapAndWait("Notification");
  for (const char* button : {"Login", "Levels", "Resources", "Json"}) TapAndWait(button);
  // Send itself lets one second pass, so with the next 20 about 21 seconds lie between the two
  // letters, which the pattern duration=2[0-9] below accepts.
  Send(TextEvent{"s"});
  Live(20);
  Send(TextEvent{"E"});
  for (const Key key : {Key::Back, Key::Backspace, Key::Enter}) Send(KeyEvent{key});
  Live(6);

  EXPECT_THAT(Shown("Status"), testing::StartsWith("Login Success: "));
  EXPECT_EQ(Shown("JsonStatus"), "Parser success");
  EXPECT_EQ(Count("/api/user/notification/claims"), 1);
  EXPECT_EQ(Events("level_log").size(), 6);
  EXPECT_EQ(Events("resource_log").size(), 6);
  EXPECT_THAT(Events("task_quest_log"), Contains(testing::ContainsRegex("status=done duration=2[0-9] ")));
  EXPECT_EQ(ParseJson(Last("/api/sdk/ranking/updatescore").body)["score"].AsInt(), 700);
  EXPECT_EQ(Count("/api/sdk/ranking/events"), 2);
  EXPECT_EQ(Count("/api/sdk/ranking/claim/old"), 4);
}

}  // namespace
}  // namespace pan::sdk
