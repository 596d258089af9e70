/*
 * Checks that the SDK's service classes turn a raw server answer into records or into one reported
 * failure. Outcome scripts an answer, makes the call, waits for it and returns what the callbacks
 * appended to the shared text. Most tests compare that text, while others count requests or
 * callbacks. StartSdk has to come first, as the services send through the logged-in core.
 */
#include <random>

#include "sdk/ads/qbx_ads.h"
#include "sdk/backend_test.h"
#include "sdk/models/qbx_serializer.h"
#include "sdk/services/qbx_app.h"
#include "sdk/services/qbx_leaderboard.h"
#include "sdk/services/qbx_notification_data.h"
#include "sdk/services/qbx_time.h"
#include "sdk/services/qbx_user.h"
#include "sdk/services/ranking_events.h"
#include "sdk/services/validator_gift_code.h"

namespace pan::sdk {
namespace {

using testing::StartsWith;

class SdkServicesTest : public BackendTest {
 protected:
  /// What the callbacks below heard when `call` got `answer` from `path`.
  std::string Outcome(const std::string& path, const std::string& answer, const std::function<void()>& call) {
    // Cleared before the call and not after it, so a failure reported at once, such as a blank
    // gift code, is kept.
    heard.clear();
    server.Answer(path, answer);
    call();
    AwaitAnswers();
    return heard;
  }

  auto AsJson() {
    // One generic callback serves records of differing types. It appends, so a success followed by
    // a failure would show as both.
    return [this](const auto& record) { heard += ToJson(record); };
  }

  std::string heard;
  const TextCallback onFailure = [this](const std::string& error) { heard += "failed: " + error; };
  const ErrorCallback onError = [this](int code, const std::string& error) {
    heard += fmt::format("{} {}", code, error);
  };
};

TEST_F(SdkServicesTest, GiftCodesAlwaysEndInOneCallback) {
  StartSdk();
  const auto redeem = [&](const std::string& code, const std::string& answer) {
    return Outcome("/api/giftcode/sdk/check/" + code, answer,
                   [&] { ValidatorGiftCode::RedeemGiftCode(code, AsJson(), onFailure); });
  };
  const std::string gift = R"({"code":0,"result":{"gift":"g"}})";
  // Put raw into a URL, ".." could be folded away and "a/b?c d" would start a new segment and a
  // query. The answer is registered under the plain code, so getting "g" shows that the whole code
  // arrived.
  for (const char* code : {"HELLO", "..", "a/b?c d"}) EXPECT_EQ(redeem(code, gift), "\"g\"") << code;
  EXPECT_EQ(redeem("   ", gift), "failed: giftCode is blank!!");
  EXPECT_EQ(redeem("X", R"({"code":1,"result":{"message":"used"}})"), "failed: used");
  for (const char* answer : {"", "{}", "[", "null", R"({"result":7})"}) {
    EXPECT_EQ(redeem("X", answer), "failed: Server error!") << answer;
  }
}

TEST_F(SdkServicesTest, ServerTime) {
  StartSdk();
  const auto ask = [&](const char* answer) {
    return Outcome("/api/time/utctime", answer,
                   [&] { QBXTime::GetUTCTime([&](DateTime time) { heard = time.Format("yyyy"); }, onFailure); });
  };
  // Ticks are 100 nanoseconds counted from the year 1, and this many lead to the start of 1970.
  EXPECT_EQ(ask("621355968000000000"), "1970");
  // The last value still fits in 64 bits but would lie beyond the year 28000, so parsing the
  // number is not check enough.
  for (const char* answer : {"noon", "", "-1", "9000000000000000000"}) EXPECT_THAT(ask(answer), StartsWith("failed"));
}

TEST_F(SdkServicesTest, PropertiesSetOfflineAreMergedAndSentOnce) {
  StartSdk();
  // The second round repeats the first to show that sent properties are cleared: the count grows
  // by one a round, and the same values go out again when set again.
  for (const size_t round : {1, 2}) {
    Script::Get().online = false;
    QBXUser::SetUserProperties({{PropertyPreset::userType, 1}, {PropertyPreset::lang, "a|b"}});
    QBXUser::SetUserProperties({{PropertyPreset::userType, 2}, {PropertyPreset::name, "a|b"}});
    Live(1);
    Script::Get().online = true;
    Live(1);
    EXPECT_EQ(Count("/api/user/set"), round);
    // The later userType 2 replaces 1, and lang survives from the first call. The name is left
    // out, though the same text passes under lang.
    EXPECT_EQ(Last("/api/user/set").body, R"({"userType":2,"lang":"a|b"})");
  }
  // An empty body with a good status goes to the error callback, which therefore can receive 200.
  EXPECT_EQ(Outcome("/api/user/properties", "", [&] { QBXUser::GetProperties(AsJson(), onError); }),
            "200 Not Found Data");
}

TEST_F(SdkServicesTest, RankingRowsAreSplitAndMalformedOnesSkipped) {
  StartSdk();
  const auto getEvent = [&] { QBXEventProgress::GetEventData("a&b", AsJson(), onError); };
  const char* eventsPath = "/api/sdk/ranking/events";
  // The unreadable "x" becomes 0 and the row stays as 0 to 10. The row with "3" has no separator
  // and is dropped.
  EXPECT_THAT(
      Outcome(eventsPath, R"({"id":"e","rewards":[{"topRange":"x|10","reward":"r"},{"topRange":"3"}]})", getEvent),
      testing::HasSubstr(R"("rewards":[{"fromTop":0,"toTop":10,"reward":"r"}])"));
  EXPECT_EQ(Last(eventsPath).query.at("triggerPoint"), "a&b");
  EXPECT_EQ(Outcome(eventsPath, "", getEvent), "");

  const auto join = [&] { QBXEventTimeline::UpdateScoreAndGetLeaderBoard("e", 250, AsJson(), onError); };
  const char* boardPath = "/api/sdk/ranking/leaderboard/e";
  // "short|row" has too few fields and is skipped. In Bo's row the score "x" becomes 0, and a
  // fifth field, though empty, makes isSelf true; Ann's row has no fifth field and gets false.
  EXPECT_EQ(Outcome(boardPath, R"(["1|Ann|a|9","short|row","2|Bo||x|"])", join),
            R"([{"userId":"1","userName":"Ann","avatar":"a","score":9,"isSelf":false},)"
            R"({"userId":"2","userName":"Bo","avatar":"","score":0,"isSelf":true}])");
  for (const char* answer : {"", "{}", "[1]"}) EXPECT_THAT(Outcome(boardPath, answer, join), StartsWith("500 "));

  const auto whoIsSelf = [&](const LeaderboardInfo& info) {
    for (const LeaderboardItem& item : info.leaderboard) heard += fmt::format("{}:{} ", item.score, item.isSelf);
  };
  // Here the score is the sixth field and the seventh marks the player: 0 means self, 1 or a
  // missing field does not. The first score is too large for 32 bits.
  EXPECT_EQ(Outcome("/api/leaderboard/global", R"({"leaderboard":["|||||5000000000","|||||2|0","|||||1|1","|"]})",
                    [&] { QBXLeaderboard::GetLeaderBoardGlobal(whoIsSelf, onError); }),
            "5000000000:false 2:true 1:false ");
  EXPECT_EQ(Outcome("/api/sdk/ranking/claim/e", "true", [&] { QBXEventTimeline::ClaimReward("e", {}, onError); }),
            "200 ");
}

TEST_F(SdkServicesTest, ScoresThatComeTooSoonAreDropped) {
  StartSdk();
  // Calls come at 0, 7, 14 and so on up to 42 seconds. Score 3 at 21 seconds and score 6 at 42 go
  // out, 21 seconds apart, while a gap of 14 is too short. Even the first call is dropped, so the
  // wait is already running by then, and dropped scores are not sent later.
  for (int score = 0; score <= 6; ++score) {
    QBXEventProgress::UpdateScore("e", score);
    Live(7);
  }
  const auto sent = server.Requests("/api/sdk/ranking/updatescore");
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[0].body, R"({"eventId":"e","score":3})");
  EXPECT_EQ(sent[1].body, R"({"eventId":"e","score":6})");
}

TEST_F(SdkServicesTest, AFormUploadIsOneThatAServerCanParse) {
  StartSdk();
  const auto upload = [&] {
    // The note's text looks like a boundary line. A multipart boundary must not occur inside a
    // part, so the sender has to pick one that differs from it.
    QBXCore::Instance().SendMultiPartFormData({{"note", "--form-boundary-0"}, {"file", "bytes", "a.png"}},
                                              RequestInfo(server.Url("/upload")), Login::Required, AsJson(), onError);
  };
  EXPECT_EQ(Outcome("/upload", "thanks", upload), "\"thanks\"");
}

TEST_F(SdkServicesTest, AnyAnswerAtAllEndsEveryCallInOneCallback) {
  StartSdk();
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(4);
  std::string noise(4096, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  // The answers cover random bytes, JSON cut short, nesting deep enough to exhaust a recursive
  // parser without a limit, right names with wrong types, a list in place of an object, and a body
  // of 3 MiB.
  const std::string answers[] = {
      noise,
      R"({"code":0,"result":{"gift":")",
      std::string(100000, '['),
      R"({"code":"1","result":[],"data":7,"id":{},"ads":{"type":"x"},"forceUpdate":"yes","leaderboard":5,"rewards":9})",
      "[1,null,{},[]]",
      std::string(3 << 20, ' '),
  };
  // The login path is left out, so the session itself stays good and a failure belongs to the call
  // under test.
  const char* paths[] = {kConfigPath,
                         "/api/giftcode/sdk/check/X",
                         "/api/time/utctime",
                         "/api/user/properties",
                         "/api/user/notification/claim/n",
                         "/api/user/notification/claims",
                         "/api/app/getUpdate",
                         "/api/app/setSDKVersion",
                         "/api/sdk/ranking/events",
                         "/api/sdk/ranking/leaderboard/e",
                         "/api/sdk/ranking/finishes",
                         "/api/sdk/ranking/claim/e",
                         "/api/leaderboard/global",
                         "/api/leaderboard/update",
                         "/api/ads/config",
                         "/api/ads/load",
                         "/api/ads/getAdSource"};
  int ends = 0;
  // Accepts arguments of whatever kind, so it can stand in for both success and error callbacks,
  // and the count shows whether exactly one ran.
  const auto end = [&](auto&&...) { ++ends; };
  const std::function<void()> calls[] = {
      [&] { QBXCore::Instance().GetConfig(end); },
      [&] { ValidatorGiftCode::RedeemGiftCode("X", end, end); },
      [&] { QBXTime::GetUTCTime(end, end); },
      [&] { QBXUser::GetProperties(end, end); },
      [&] { QBXNotificationData::ClaimNotificationData("n", end, end); },
      [&] { QBXNotificationData::ClaimNotificationDatas({"n"}, end, end); },
      [&] { QBXApp::GetUpdate("en", end, end, end); },
      [&] { QBXApp::SetSDKVersion({}, end, end); },
      [&] { QBXEventProgress::GetEventData("t", end, end); },
      [&] { QBXEventTimeline::GetActiveEventsData(1, end, end); },
      [&] { QBXEventTimeline::UpdateScoreAndGetLeaderBoard("e", 1, end, end); },
      [&] { QBXEventProgress::GetFinishEvents(end, end); },
      [&] { QBXEventTimeline::ClaimReward("e", end, end); },
      [&] { QBXLeaderboard::GetLeaderBoardGlobal(end, end); },
      [&] { QBXLeaderboard::UpdateScore(1, end, end); },
      [&] { QBXAds::GetConfig(end); },
      [&] { QBXAds::LoadAds(QBXAdsType::Icon, end, end); },
      [&] { QBXAds::GetAdSource(QBXAdsType::Icon, end); },
  };
  // Six answers times eighteen calls make 108 checks. The lambdas have no names, so the message
  // gives the index in the list above.
  for (const std::string& answer : answers) {
    for (const char* path : paths) server.Answer(path, answer);
    for (size_t call = 0; call < std::size(calls); ++call) {
      ends = 0;
      calls[call]();
      AwaitAnswers();
      EXPECT_EQ(ends, 1) << "call " << call << " answered with " << answer.substr(0, 40);
    }
  }
  EXPECT_TRUE(QBXCore::Instance().IsLoggedIn());
}

TEST(SdkRecords, AMailBoxItemPacksOnlyItsFirstSevenFields) {
  using Formatter = MessagePackFormatter<MailBoxItem>;
  const std::string bytes = Formatter::Serialize({.id = "m", .type = MailContentType::Input, .read = true});
  // The item is packed as an array by position, with Input as 4. The read flag was set to true but
  // does not appear.
  EXPECT_EQ(WriteJson(ParseMessagePack(bytes)), R"(["m","","",4,"","",0])");
  EXPECT_EQ(Formatter::Deserialize(bytes)->type, MailContentType::Input);
}

}  // namespace
}  // namespace pan::sdk
