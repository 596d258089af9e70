/*
 * Starts the SDK core against a test server and checks which requests reach it, what is logged and
 * what stays on disk. A test scripts the server's answers, calls StartSdk, lets time pass with
 * Live or AwaitAnswers, then reads the recorded requests. An answer set after StartSdk reaches
 * later attempts alone, which the retry tests use to change the failure midway. The core, its
 * signals and the domain table are reached through static access, so tests act on shared state.
 */
#include "engine/time/wall_clock.h"
#include "sdk/analytics/qbx_analytics.h"
#include "sdk/backend_test.h"
#include "sdk/persistence/login_files.h"
#include "sdk/services/qbx_time.h"
#include "sdk/services/qbx_user.h"
#include "sdk/services/validator_gift_code.h"

namespace pan::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SdkCoreTest : public BackendTest {
 protected:
  /// "ok" or the status and text with which a request to "/probe" ends.
  std::string Probe(TextCallback onBody = {}) {
    // Appended to rather than assigned, so a request that ended twice would read "okok" and fail
    // the comparison.
    std::string outcome;
    const auto onSuccess = [&](const std::string& body) {
      // Runs before "ok" is added: when the callback throws, the outcome holds just the error that
      // follows.
      Notify(onBody, body);
      outcome += "ok";
    };
    QBXCore::Instance().SendRequest(
        RequestInfo(server.Url("/probe")), Login::Required, onSuccess,
        [&](int code, const std::string& text) { outcome += fmt::format("{} {}", code, text); });
    // The callbacks write to a local by reference, so they must have run before the return.
    AwaitAnswers();
    return outcome;
  }
};

TEST_F(SdkCoreTest, WithoutAnAppIdItTouchesNothingAndSaysWhy) {
  UseServer("");
  StartSdk();
  QBXCore& core = QBXCore::Instance();
  EXPECT_TRUE(core.IsDecoy());
  core.MarkPause();
  core.SetInstallChannel("store");
  core.GetConfig([&](const ConfigResponse&) { core.Init(); });
  QBXAnalytics::LevelLog("1", LevelTrackingStatus::start, "", "", "");
  QBXUser::SetUserProperties({{PropertyPreset::lang, "en"}});
  std::string giftError;
  ValidatorGiftCode::RedeemGiftCode("CODE", {}, [&](const std::string& error) { giftError = error; });
  // Waiting, pausing and quitting give timers and exit handlers their chance to send or save
  // something before the checks.
  Live(30);
  PauseFor(5);
  application.Quit();

  EXPECT_EQ(giftError, "QBX is not Init");
  EXPECT_THAT(server.Requests(), IsEmpty());
  // ElementsAre matches the whole list, so no call above may add a third warning.
  EXPECT_THAT(log.warnings, ElementsAre("QBX AppId is null or empty",
                                        "QBX is NOT set up!!! Please drag QBXObject to the scene and fill in appId"));
  EXPECT_FALSE(DataFolder::Get().Exists("EventData") || DataFolder::Get().Exists("LoginData"));
  EXPECT_THAT(DataFolder::Get().Read("prefs.json").bytes, testing::Not(testing::ContainsRegex("qbx|QBX")));
}

TEST_F(SdkCoreTest, WithAnAppIdButNoAddressesEveryRequestFailsAsUnreachable) {
  StartPlatform(R"({"QBXSettings": {"appId": "app"}})");
  std::vector<std::string> heard;
  QBXCore::OnApiError->Connect([&](const std::string& url, int code, const std::string& error) {
    heard.push_back(fmt::format("{} {} {}", url, code, error));
  });
  StartSdk();
  std::string timeError;
  QBXTime::GetUTCTime({}, [&](const std::string& error) { timeError = error; });
  QBXAnalytics::LogEvent("kept");
  Live(12);
  // The handler refers to the local list above and must be gone before the test returns.
  QBXCore::OnApiError->DisconnectAll();

  EXPECT_EQ(timeError, "Connection Error");
  // With no address to put in front, the reported URL is the bare path.
  EXPECT_THAT(heard, testing::Contains(testing::StartsWith("/api/auth/sdk/login 502 ")));
  EXPECT_THAT(heard, testing::Each(testing::EndsWith(" 502 Connection Error")));
  EXPECT_FALSE(QBXCore::Instance().IsLoggedIn());
  EXPECT_THAT(server.Requests(), IsEmpty());
  // An event that cannot be sent is still kept on disk, in a single file.
  EXPECT_THAT(DataFolder::Get().List("EventData"), testing::SizeIs(1));
  EXPECT_TRUE(DataFolder::Get().Exists(SaveLoginService::TodaysFile()));
}

TEST_F(SdkCoreTest, LogsInWithTheDeviceRecordAndTakesTheServersValues) {
  const int64_t serverNow = WallClock::UtcNow().AddHours(3).Ticks();
  // The fields are read by position. The space inside the token is gone by the time it is sent as
  // "Bearer token", and the surplus eleventh element does no harm.
  AnswerLogin({"to ken", serverNow, "u1", 3, 0, 60, true, true, false, 42, "surplus"});
  StartSdk();

  EXPECT_EQ(Last(kConfigPath).query.at("appId"), "app");
  EXPECT_EQ(Last(kLoginPath).headers.at("content-type"), "application/x-msgpack");
  const Value login = ParseMessagePack(Last(kLoginPath).body);
  ASSERT_EQ(login.Size(), 18);
  // Position counts in this record too, so a field added in the middle would shift these four.
  EXPECT_EQ(WriteJson(Value::List({login.At(0), login.At(3), login.At(5), login.At(15)})),
            R"(["app",1,"1.2.3.9","VN"])");

  const QBXCore& core = QBXCore::Instance();
  EXPECT_EQ(core.UserId(), "u1");
  EXPECT_TRUE(core.IsNewUser());
  // The tolerance of 0.1 hours is six minutes, ample for the time the test itself takes.
  EXPECT_NEAR((core.GetServerUtcTime() - WallClock::UtcNow()).TotalHours(), 3, 0.1);
  EXPECT_EQ(Constants::LogBatchSize, 3);
  // No value in the answer is 20, so the 0 sent there does not become the delay.
  EXPECT_EQ(Constants::DelayTimeSendScore, 20);
  EXPECT_EQ(Last("/api/tester/check/appinfo").headers.at("authorization"), "Bearer token");
  EXPECT_EQ(ParseJson(Last("/api/app/setSDKVersion").body)["qbxSdk"].AsString(), "1.2.3.9");
  Live(65);
  EXPECT_THAT(Events("time_play_realtime_log"), ElementsAre("duration=60"));
  EXPECT_THAT(log.notes, IsEmpty()) << "the runtime switch is off";
}

TEST_F(SdkCoreTest, TheRuntimeSwitchPrintsEachRequestButNeitherBodyNorToken) {
  logRuntime = true;
  StartSdk();
  QBXAnalytics::LogEvent("watched");
  Live(6);
  EXPECT_THAT(log.notes, testing::Contains(testing::StartsWith(server.Url(kLoginPath) + ": 200 send ")));
  EXPECT_THAT(log.notes, testing::Contains(testing::StartsWith(server.Url(kBatchPath) + ": 200 send ")));
  EXPECT_THAT(log.notes, testing::Contains("QBX is logged in"));
  EXPECT_THAT(log.notes, testing::Each(testing::Not(testing::ContainsRegex("to ken|watched"))));
}

TEST_F(SdkCoreTest, TheConfigurationMovesOnlyTheRolesItNamesAndOnlyToSafePlaces) {
  // Just "game" qualifies here. An empty text and plain http to an outside host are refused; in
  // "ads" the host is what follows the @, not the loopback number before it, and "qbxAnalytic"
  // merely begins with localhost.
  server.Answer(kConfigPath, R"({"backgroundInterval":0,"domains":{"game":"https://ranks.example/","sso":"",
                                 "qbxProd":"http://evil.example","ads":"http://127.0.0.1:80@evil.example",
                                 "qbxAnalytic":"http://localhost.evil.example","qbxDev":"https://dev.example"}})");
  StartSdk();
  EXPECT_EQ(DomainHelper::FormatUrl(Role::Game, "/x"), "https://ranks.example/x");
  for (const Role role : {Role::SSO, Role::QBX, Role::Ads, Role::Analytic, Role::SessionTime}) {
    EXPECT_EQ(DomainHelper::FormatUrl(role, ""), server.Url());
  }
  // The short login answer had no time, and a period of 0 must not spin the sender.
  EXPECT_EQ(QBXCore::Instance().GetServerUtcTime().Year(), WallClock::UtcNow().Year());
  Live(6);
  QBXAnalytics::LogEvent("soon");
  Live(1);
  EXPECT_THAT(Events("soon"), IsEmpty());

  // The development address was accepted earlier but takes effect with the environment, even for
  // the SSO role.
  QBXCore::Instance().SetEnvironment(Environment::Development);
  EXPECT_EQ(DomainHelper::FormatUrl(Role::SSO, ""), "https://dev.example");
  QBXCore::Instance().SetEnvironment(Environment::Production);
}

TEST_F(SdkCoreTest, BadLoginAnswersAreRetriedTenTimesInAll) {
  server.Answer(kConfigPath, "<html>");
  server.Answer(kLoginPath, "\xdd\xff\xff\xff\xff");
  StartSdk();
  // The first attempt has already failed on the unreadable record. The second gets a token with a
  // line break, which could not stand in a header, and fails as well.
  AnswerLogin({"token\r\nEvil: 1"});
  Live(10.5);
  EXPECT_EQ(Count(kLoginPath), 2);
  server.Answer(kLoginPath, "", 503);
  Live(150);
  // Unreadable record, bad token and 503 all count towards the same ten.
  EXPECT_EQ(Count(kLoginPath), 10);
  EXPECT_FALSE(QBXCore::Instance().IsLoggedIn());
}

TEST_F(SdkCoreTest, A500EndsTheAttemptsOnlyOnceTheCountryIsKnown) {
  server.Answer(kLoginPath, "", 500);
  StartSdk();
  Live(60);
  // The first 500 still allows another attempt, the second ends them, although 60 seconds leave
  // room for more.
  EXPECT_EQ(Count(kLoginPath), 2);
  EXPECT_EQ(Count("/json"), 1);
}

TEST_F(SdkCoreTest, EveryFailureBecomesAStatusAndAText) {
  StartSdk();
  std::vector<std::string> heard;
  QBXCore::OnApiError->Connect([&](auto&, int code, auto&) { heard.push_back(std::to_string(code)); });
  QBXCore::OnMaintain->Connect([&](const std::string& message) { heard.push_back(message); });

  server.Answer("/probe", "");
  EXPECT_EQ(Probe([](auto&) { throw Error("unreadable"); }), "500 unreadable");
  // 3 << 20 is 3145728 bytes. A body this large is reported like a lost connection.
  server.Answer("/probe", std::string(3 << 20, 'x'));
  EXPECT_EQ(Probe(), "502 Connection Error");
  server.Answer("/probe", R"({"Message":"no such thing"})", 400);
  EXPECT_EQ(Probe(), "400 no such thing");
  TestServer elsewhere;
  Redirect("/probe", 307, elsewhere);
  EXPECT_EQ(Probe(), "307 HTTP status 307");
  EXPECT_EQ(elsewhere.Requests().size(), 0);

  // The 401 is passed to the caller and also brings a new login, which must find this answer
  // ready.
  AnswerLogin({"fresh"});
  server.Answer("/probe", "", 401);
  EXPECT_EQ(Probe(), "401 Unauthorized");
  EXPECT_EQ(QBXCore::Instance().GetAccessToken(), "fresh");

  heard.clear();
  server.Answer("/probe", R"({"Message":"back at noon"})", 600);
  EXPECT_EQ(Probe(), "600 back at noon");
  EXPECT_EQ(Probe(), "403 QBX is not Init");
  // The core is still down from the 600, yet the result is 504 and not 403: being offline is
  // reported first.
  Script::Get().online = false;
  EXPECT_EQ(Probe(), "504 Network is not available");
  EXPECT_THAT(heard, ElementsAre("back at noon", "600", "403", "504"));
}

TEST_F(SdkCoreTest, TheAttributionIdIsAskedForSixTimesAtMost) {
  StartSdk();
  int asked = 0;
  QBXCore::Instance().SetFunctionGetAdjustId([&](const TextCallback& answer) {
    ++asked;
    answer("");
  });
  Live(250);
  EXPECT_EQ(asked, 6);
  // This overload returns the id instead of calling back. Setting a function starts the asking
  // again, although the six attempts were used up.
  QBXCore::Instance().SetFunctionGetAdjustId([] { return std::string("id7"); });
  Live(31);
  EXPECT_EQ(Last("/api/user/set").body, R"({"qbxid":"id7"})");
}

}  // namespace
}  // namespace pan::sdk
