/*
 * Checks the game's own event backend and its analytics counters across repeated launches. The
 * backend tests script the login answer, launch, and read what the server received. The analytics
 * tests set the clock or saved preferences, then read the recorded calls. Tokens, day counts and
 * markers for events already sent survive a new Launch within a test, and several tests depend on
 * that.
 */
#include "engine/net/http.h"
#include "platform/device.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/qbx_controller.h"
#include "services_test.h"
#include "support/test_log.h"
#include "support/test_server.h"

namespace pan {
namespace {

// Looks the instance up on each use, so after another Launch a test does not hold on to an earlier
// one.
APIController& Api() { return *APIController::instance; }

class BackendTest : public ServicesTest {
 protected:
  void LaunchWithLoginAnswer(std::string body, int status) {
    // The login goes out during the launch, so its answer has to be in place before it.
    server.Answer("/api/auth/login", std::move(body), status);
    Launch({.settings = fmt::format(R"({{"backend": {{"address": "{}", "appId": "app"}}}})", server.Url())});
  }
  void LogAWin() {
    Api().LogFirstWin({"1_2", "firstwin", 3});
    driver->Until([] { return Http::Get().PendingCount() == 0; });
  }

  TestServer server;
};

TEST_F(BackendTest, LogsInOnceSendsItsTokenAndStopsAtARefusal) {
  LaunchWithLoginAnswer(R"({"accessToken": "secret"})", 201);
  // The stored token makes this launch skip the login. The 500 is not even requested, and the
  // count below stays at 1.
  LaunchWithLoginAnswer("", 500);
  const std::string identity = fmt::format(R"({{"appId":"app","deviceId":"scripted-device","version":"{}","os":"2",)",
                                           Device::Get().Facts().appVersion);
  ASSERT_EQ(server.Requests().size(), 1);
  EXPECT_EQ(server.Requests()[0].body, identity + R"("lang":"en"})");

  // The first win is sent and refused. After that 401 the second win is not sent at all, which
  // leaves one event.
  server.Answer("/api/user/event", "", 401);
  LogAWin();
  LogAWin();
  const auto events = server.Requests("/api/user/event");
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].headers.at("authorization"), "Bearer secret");
  // Bodies are compared as text, so the order of the fields counts, and a missing id is the word
  // "null" in quotes.
  EXPECT_EQ(events[0].body, identity + R"("deviceName":"Scripted computer","iapType":"f1","facebookId":"null",)"
                                       R"("firebaseId":"null","name":"1_2","value":"firstwin","numstr":3})");
}

TEST_F(BackendTest, ARedirectIsARefusalThatGoesNoFurther) {
  TestServer elsewhere;
  const auto redirect = [&](const std::string& path, int status) {
    // The other server offers a valid token, so following the redirect would show up as a login.
    elsewhere.Answer(path, R"({"accessToken": "elsewhere"})");
    server.Redirect(path, elsewhere.Url(path), status);
  };
  redirect("/api/auth/login", 302);
  Launch({.settings = fmt::format(R"({{"backend": {{"address": "{}", "appId": "app"}}}})", server.Url())});
  EXPECT_FALSE(Api().IsLoggedIn());

  LaunchWithLoginAnswer(R"({"accessToken": "secret"})", 200);
  ASSERT_TRUE(Api().IsLoggedIn());
  // A 307 keeps method and body when followed, so the event itself would travel to the other
  // server.
  redirect("/api/user/event", 307);
  std::string error;
  Api().PostRequest("{}", "/api/user/event", /*force=*/false, {}, [&](const std::string& text) { error = text; });
  driver->Until([] { return Http::Get().PendingCount() == 0; });
  EXPECT_EQ(error, "HTTP status 307");
  EXPECT_EQ(elsewhere.Requests().size(), 0);
}

TEST_F(BackendTest, ABadLoginAnswerLeavesNoTokenAndLogsNone) {
  TestLog log;
  // In order: a line break inside the token, JSON cut short, a status other than the accepted 200
  // and 201, a blank token, no token, and no body.
  for (const auto& [body, status] : {std::pair{R"({"accessToken": "secret\r\nX: y"})", 200},
                                     {R"({"accessToken": "secret)", 200},
                                     {R"({"accessToken": "secret"})", 202},
                                     {R"({"accessToken": "  "})", 200},
                                     {"{}", 200},
                                     {"", 200}}) {
    LaunchWithLoginAnswer(body, status);
    EXPECT_FALSE(Api().IsLoggedIn()) << body;
  }
  // One request for each launch: none of the answers was stored as a token, so the next launch
  // asks again.
  EXPECT_EQ(server.Requests().size(), 6);
  EXPECT_THAT(log.warnings, Not(Contains(HasSubstr("secret"))));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(BackendTest, WithoutAnAddressARequestFailsUnsentAndNothingKeepsTrying) {
  Launch();
  std::string error;
  // Even with force set, the request ends in the error callback, one step later.
  Api().PostRequest("{}", "/api/user/event", /*force=*/true, {}, [&](const std::string& text) { error = text; });
  driver->Step();
  EXPECT_EQ(error, "not a web address");

  // Long enough for the campaign fetch and one retry, each of which would log its failure.
  TestLog log;
  driver->Wait(10);
  EXPECT_THAT(log.infos, Not(Contains(HasSubstr("address"))));
}

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, RetentionCountsDaysPlayedWhicheverWayTheClockMoves) {
  // Launches on a new date are counted, not the days between them. From 03-11 to 03-15 adds one,
  // the same date adds nothing, and going back to 03-01 adds one as well.
  for (const auto& [date, days] :
       {std::pair{"03-10", 0}, {"03-11", 1}, {"03-11", 1}, {"03-15", 2}, {"03-01", 3}, {"03-01", 3}}) {
    Launch({.clock = fmt::format("2026-{}T10:{}:00Z", date, days == 0 ? "00" : "30")});
    EXPECT_EQ(APIController::GetDayRetention(), days) << date;
  }
  EXPECT_EQ(QBXController::GetUserGroupDayPlayed(), "D3");

  // A jump from 3 to 14 catches up on the missed milestones. Nothing is reported between Day7 and
  // Day14.
  IntPref("days_Retention").Set(14);
  Calls("attribution");
  Api().LogEventAdjustRetention();
  EXPECT_THAT(Calls("attribution", "value"),
              ElementsAre("Day4_retention", "Day5_retention", "Day6_retention", "Day7_retention", "Day14_retention"));
  EXPECT_EQ(QBXController::GetUserGroupDayPlayed(), "D8+");

  // An unreadable first date leaves the day count alone and does not pass for a first day.
  StringPref("first_date").Set("yesterday");
  TestLog log;
  Launch();
  EXPECT_EQ(APIController::GetDayRetention(), 14);
  EXPECT_FALSE(Api().IsWithinFirst24Hours());
}

TEST_F(AnalyticsTest, OneShotEventsGoOnceWithTheirTokens) {
  Launch({.settings = R"({"attribution": {"tokens": {"Start_Level_5": "five05", "Complete_l1_d1": "first1"}}})"});
  for (int level = 1; level <= 5; ++level) DataController::instance->SetLevelState(1, level, 1);
  // The second pass must add nothing. Levels 1 to 4 have no token in the settings and do not show
  // up among the calls either.
  for (int time = 0; time < 2; ++time) {
    Api().TrackEventAdsJustByLevelLinear();
    Api().LogEventCompleteLevel_First_24H(APIController::EventToken("Complete_l1_d1"), "Complete_l1_d1");
  }
  driver->Skip(25 * 3600);
  // At 25 hours the first day is over, so the event is withheld although a token is passed in.
  Api().LogEventCompleteLevel_First_24H("late04", "Complete_l4_d1");
  EXPECT_THAT(Calls("attribution", "token"), ElementsAre("five05", "first1"));
}

TEST_F(AnalyticsTest, ATestUserReportsLevelsButNoCurrency) {
  Launch();
  const auto play = [] {
    Calls("analytics");
    Api().LogEventEarnGold(40, "win");
    Api().LogEventWinLevel("1_1");
    return Calls("analytics", "parameters");
  };
  const std::string level = R"({"level_name":"1_1"})";
  EXPECT_THAT(play(), ElementsAre(R"({"virtual_currency_name":"gold","value":40,"item_name":"win"})", level));
  // The list is consulted for each event, so the device becomes a test user without another
  // launch.
  DataController::instance->deviceIdData.deviceId.push_back(Device::Get().Facts().id);
  EXPECT_THAT(play(), ElementsAre(level));
}

TEST_F(AnalyticsTest, TheBridgeNumbersLevelsByItsOwnTable) {
  Launch();
  // The number is the level's id plus the levels of earlier chapters: 15 come before chapter 2, so
  // its level 3 is number 18. Chapter 19 is outside the table and gives 0.
  for (const auto& [chapter, id, number] : {std::tuple{0, 7, 7}, {2, 3, 18}, {10, 1, 306}, {18, 1, 576}, {19, 1, 0}}) {
    EXPECT_EQ(QBXController::instance->LevelCountChange(chapter, id), number);
  }
}

}  // namespace
}  // namespace pan
