/*
 * Follows analytics events from the logging call to the server, including the detours through the
 * queue, the stored files and a later resend. Most tests let the SDK's own startup events go out
 * first, then cause a failure, log numbered events and compare what arrived. Others cover logins
 * kept on disk, level and task timers, and session time. The server records refused requests too,
 * so an event that is sent again shows up twice in Events.
 */
#include "engine/data/record.h"
#include "engine/time/wall_clock.h"
#include "sdk/analytics/duration_trackers.h"
#include "sdk/analytics/qbx_analytics.h"
#include "sdk/backend_test.h"
#include "sdk/persistence/login_files.h"
#include "sdk/persistence/scheduled_task_runner_service.h"

namespace pan::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kSessionPath = "/api/analytic/log/sessiontime";

class SdkAnalyticsTest : public BackendTest {
 protected:
  void LogSome(int count) {
    while (count-- > 0) QBXAnalytics::LogEvent("e", {{"n", logged++}});
  }
  static std::vector<std::string> StoredFiles() { return DataFolder::Get().List("EventData"); }

  /// Makes the server accept events again, and expects exactly those logged from `first` on to arrive.
  void ExpectRecovery(int first) {
    // Batches that were refused or timed out may have reached the server and are in Events
    // already. Only what comes after them counts as recovered.
    const size_t refused = Events("e").size();
    server.Answer(kBatchPath, "");
    Live(25);
    const std::vector<std::string> sent = Events("e");
    std::vector<std::string> expected;
    for (int n = first; n < logged; ++n) expected.push_back(fmt::format("n={}", n));
    // The order is left open, since stored and queued events may arrive in either order, but each
    // must come exactly once.
    EXPECT_THAT(std::vector(sent.begin() + refused, sent.end()), testing::UnorderedElementsAreArray(expected));
    EXPECT_THAT(StoredFiles(), IsEmpty());
  }

  int logged = 0;
};

TEST_F(SdkAnalyticsTest, TypedLogsHaveTheirParametersInTheBackendsOrder) {
  StartSdk();
  QBXAnalytics::FunnelLog("f", 3, "act", "g", "s", "u");
  QBXAnalytics::AdsLog("1", AdType::videoReward, "shop", "g", "u", AdActionType::click, "s");
  QBXAnalytics::ResourceLog("1", FlowType::spend, "gem", "map", "key", 5, "g", "u", "s");
  QBXAnalytics::AdImpressionLog("1", AdPlatform::GoogleMobileAds, "net", "video", 0.25, "g", "u", "s");
  // Equal counter names are summed, so a becomes 2 + 3 = 5. A counter named like a standard
  // parameter replaces it: group=9 stands among the counters and "g" is gone.
  QBXAnalytics::CounterLog({{"a", 2}, {"b", 1}, {"a", 3}, {"group", 9}}, "t", "g", "s", "u", "1");
  QBXAdTracking::OnAdLoaded(AdPlatform::GoogleMobileAds, AdType::videoReward, "unit");
  // A caller may not use the name of an SDK stamp or an empty name; those two parameters are
  // dropped and the event goes out with x alone.
  QBXAnalytics::LogEvent("own", {{"utcTime", 1}, {"", 2}, {"x", -42}});
  QBXAnalytics::LogEvent(" ");
  Live(11);

  // The ad type is a number in ads_log but a name in ads_tracking. The scene_active counter comes
  // from the SDK itself, not from a call above.
  const std::pair<const char*, const char*> expected[] = {
      {"funnel_log", "funnelName=f actionName=act priority=3 group=g subGroup=s userType=u"},
      {"ads_log", "targetLevel=1 adType=2 adWhere=shop group=g subGroup=s userType=u actionType=2"},
      {"resource_log",
       "targetLevel=1 flowType=2 currency=gem source=map sourceDetail=key amount=5 group=g subGroup=s userType=u"},
      {"ad_impression_log",
       "targetLevel=1 adPlatform=GoogleMobileAds adSource=net adType=video value=0.25 group=g subGroup=s userType=u"},
      {"counter_log", "counterType=t subGroup=s userType=u mainLevel=1 a=5 b=1 group=9"},
      {"counter_log", "counterType=scene_active group= subGroup= userType= mainLevel= Test1=1"},
      {"ads_tracking", "adPlatform=GoogleMobileAds adType=videoReward adUnitId=unit type=load_success"},
      {"own", "x=-42"},
  };
  for (const auto& [name, parameters] : expected) EXPECT_THAT(Events(name), testing::Contains(parameters));
  EXPECT_THAT(Events(" "), IsEmpty());
}

TEST_F(SdkAnalyticsTest, EventsGoInBatchesAndARefusalStoresTheRestUnsent) {
  StartSdk();
  Live(15);
  // Requests from startup are counted so that the indexes below begin at the first batch of this
  // test.
  const size_t earlier = Count(kBatchPath);
  // The counter is shared because a handler must be copyable and an atomic is not.
  server.On(kBatchPath, [calls = std::make_shared<std::atomic<int>>()](auto&) {
    return TestServer::Reply{.status = ++*calls == 2 ? 503 : 200};
  });
  LogSome(23);
  Live(5);
  const auto requests = server.Requests(kBatchPath);
  EXPECT_EQ(ParseMessagePack(requests.at(earlier).body).Size(), 10);
  EXPECT_EQ(ParseMessagePack(requests.at(earlier + 1).body).Size(), 10);
  // The second batch of ten was refused and had to be sent again, so 23 events make 33 arrivals.
  EXPECT_THAT(Events("e"), SizeIs(23 + 10));
  EXPECT_THAT(StoredFiles(), IsEmpty());
}

TEST_F(SdkAnalyticsTest, NoEventIsLostToAnOutageAnErrorATimeOutOrARedirect) {
  StartSdk();
  Live(15);
  TestServer elsewhere;
  const std::function<void()> troubles[] = {
      [&] { Script::Get().online = false; },
      [&] { server.Answer(kBatchPath, "", 500); },
      [&] { server.Answer(kBatchPath, "", 401); },
      [&] {
        // The answer takes 1.2 seconds against a limit of one, so the client gives up on a batch
        // that the server did receive.
        QBXCore::Instance().SetRequestTimeOut(1);
        server.On(kBatchPath, [](auto&) { return TestServer::Reply{.delaySeconds = 1.2}; });
      },
      // Followed, the first would come back as a GET without the batch, the second would hand it to another host.
      [&] { Redirect(kBatchPath, 302, elsewhere); },
      [&] { Redirect(kBatchPath, 307, elsewhere); },
  };
  for (const auto& beginTrouble : troubles) {
    const int first = logged;
    beginTrouble();
    LogSome(25);
    Live(4);
    EXPECT_THAT(StoredFiles(), testing::Not(IsEmpty()));
    Script::Get().online = true;
    // Both the connection and the time limit are restored whichever trouble was set, as the next
    // round must start from a healthy state.
    QBXCore::Instance().SetRequestTimeOut(timeOut);
    ExpectRecovery(first);
  }
  EXPECT_EQ(Count(kLoginPath), 2) << "the 401 asks for one new token";
  EXPECT_EQ(elsewhere.Requests().size(), 0);
}

TEST_F(SdkAnalyticsTest, EventsThatCannotBeStoredEitherStayQueued) {
  StartSdk();
  Live(15);
  std::filesystem::remove_all(DataFolder::Get().PathOf("EventData"));
  // With a plain file in the folder's place, nothing can be written below it, so memory is the
  // only place left for the events.
  DataFolder::Get().Write("EventData", "a file where the folder should be");
  Script::Get().online = false;
  LogSome(12);
  Live(12);
  Script::Get().online = true;
  ExpectRecovery(0);
}

TEST_F(SdkAnalyticsTest, APassThatThrowsIsLoggedAndTheSenderGoesOn) {
  int passes = 0;
  ScheduledTaskRunnerService runner(1000);
  runner.StartAsync([&]() -> Routine {
    ++passes;
    // Waiting first makes the exception come out of a resumed routine rather than out of the call
    // that started the pass.
    co_await WaitReal(0.1);
    if (passes == 1) throw Error("the disk is gone");
  });
  Live(2.5);
  runner.RequestStop();

  // With one second between passes, 2.5 seconds have room for three, which shows that the failure
  // of the first did not end the schedule.
  EXPECT_EQ(passes, 3);
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("the disk is gone")));
  // The teardown fails on any logged error, so the expected one is removed once it has been
  // checked.
  log.errors.clear();
}

TEST_F(SdkAnalyticsTest, QuittingStoresTheQueueTheBatchOnItsWayAndWhatIsLoggedLast) {
  StartSdk();
  Live(15);
  LogSome(12);
  while (Http::Get().PendingCount() == 0) Step();
  // A batch is now under way, and these three join the queue behind it.
  LogSome(3);
  application.quitting.Connect([&] { LogSome(2); });
  application.Quit();

  std::string stored;
  for (const std::string& file : StoredFiles()) stored += DataFolder::Get().Read(file).bytes;
  // Each stored event ends with a newline: 12 from before the request, 3 during it and 2 logged
  // while quitting make 17.
  EXPECT_EQ(std::ranges::count(stored, '\n'), 17);
  EXPECT_THAT(stored,
              testing::StartsWith(R"({"eventName":"e","parameters":[{"name":"sdkVersion","value":"1.2.3.9"},)"));
  EXPECT_EQ(Count(kSessionPath), 1);
}

TEST_F(SdkAnalyticsTest, StoredFilesAreSentExpiredOrLeftAlone) {
  const auto store = [](const std::string& name, const std::string& event, const std::string& junk = "") {
    // The three stamps are needed in this order because Events checks for them at the start and
    // the end of each event's parameters.
    const EventItem item{event, {{"sdkVersion", ""}, {"utcTime", ""}, {"installChannel", ""}}};
    DataFolder::Get().Write("EventData/" + name + ".jsonl", junk + (event.empty() ? "" : ToJson(item)));
  };
  const auto daysAgo = [](double days) { return WallClock::UtcNow().AddDays(-days).Format("yyyyMMdd_HHmmss_fff"); };
  store(daysAgo(15.5), "expired");
  // The lines before the good one have a name of the wrong type, nothing at all, an empty object
  // and a cut-off text. Each must be skipped without losing the event that follows.
  store(daysAgo(14), "recent", "{\"eventName\":7}\n\n{}\n{\"eventName\":\"cut\n");
  store("unnamed", "unnamed");
  store("garbage", "", "\xff\xfe");
  // These nine megabytes of newlines come before a valid event, so the file is left alone for its
  // size and not for its content.
  store("huge", "huge", std::string(9 << 20, '\n'));
  DataFolder::Get().Flush();
  StartSdk();
  Live(11);
  EXPECT_THAT(Events("expired"), IsEmpty());
  EXPECT_THAT(Events("recent"), SizeIs(1));
  EXPECT_THAT(Events("unnamed"), SizeIs(1));
  // Files that cannot be used stay on disk, while the expired one is deleted and the sent ones are
  // removed.
  EXPECT_THAT(StoredFiles(), ElementsAre("EventData/garbage.jsonl", "EventData/huge.jsonl"));
}

TEST_F(SdkAnalyticsTest, AFailedLoginIsKeptUntilALaterDayDeliversIt) {
  UseServer();
  Script::Get().online = false;
  StartSdk();
  // The name is taken before the clock skips a day, so that the checks below still refer to the
  // first day's file.
  const std::string file = SaveLoginService::TodaysFile();
  Live(120);
  EXPECT_EQ(ParseJson(DataFolder::Get().Read(file).bytes).Size(), 18);

  WallClock::Get().Skip(TimeSpan::FromDays(1).TotalSeconds());
  Script::Get().online = true;
  server.Answer(kLoginPath, std::string(3 << 20, 'x'));  // Counts as no answer.
  Live(6);
  EXPECT_TRUE(DataFolder::Get().Exists(file));
  // Even an error status is an answer from the server, and that is enough for the kept login to be
  // deleted.
  server.Answer(kLoginPath, "", 500);
  Live(6);
  EXPECT_FALSE(DataFolder::Get().Exists(file));
}

TEST_F(SdkAnalyticsTest, TimersSkipPausesAndGoOnFromTheLastRun) {
  StringPref("qbx_level_duration").Set(R"({"5":70.0})");
  // A stored value that cannot be parsed must not keep new tasks from being timed.
  StringPref("qbx_task_duration").Set("[broken");
  StartSdk();
  QBXTaskQuestDuration::StartTask("a");
  Live(30);
  PauseFor(500);
  QBXTaskQuestDuration::StartTask("b");
  Live(10);
  // The stored 70 seconds plus 30 and 10 of play give 110; the pause of 500 is left out. Task "a"
  // began in this run and has only the 40.
  EXPECT_NEAR(QBXLevelDuration::EndLevel("5"), 110, 1);
  EXPECT_NEAR(QBXTaskQuestDuration::GetTaskDuration("a"), 40, 1);

  QBXLevelDuration::StartLevel("6");
  Live(3);
  QBXLevelDuration::StartLevel("7");
  application.Quit();
  // Level 5 was ended and starting level 7 discarded level 6, so only 7 is saved, with no time on
  // it yet.
  EXPECT_EQ(StringPref("qbx_level_duration").Get(), R"({"7":0})");
}

TEST_F(SdkAnalyticsTest, OnlyAPauseBehindAnAdCountsAsPlay) {
  AnswerLogin({"token", 0, "u", 0, 0, 0, false, true});
  StartSdk();
  QBXCore& core = QBXCore::Instance();
  // The duration is reported when the pause begins, so the length of a pause can show up only in
  // the next report.
  const auto playAndPause = [&](double pause) {
    Live(10);
    application.Push(PauseEvent{true});
    WallClock::Get().Skip(pause);
    application.Push(PauseEvent{false});
    AwaitAnswers();
    return std::stoi(Last(kSessionPath).query.at("duration"));
  };
  core.MarkPause();
  EXPECT_NEAR(playAndPause(40), 10, 1);
  EXPECT_EQ(Last(kSessionPath).query.at("isFirstSessionTime"), "True");
  core.OnApplicationResume();

  // The resume call has to cancel the mark, or the ordinary pause of 1000 seconds that follows
  // would count as play.
  core.MarkPause();  // An ad that never pauses the application.
  core.OnApplicationResume();
  // The 40 seconds behind the ad and 10 of play make 50. The next report is back to 10, as the
  // unmarked pause adds nothing, and the total is 10 + 50 + 10 = 70.
  EXPECT_NEAR(playAndPause(1000), 50, 1);
  EXPECT_NEAR(playAndPause(1000), 10, 1);
  EXPECT_EQ(Last(kSessionPath).query.at("isFirstSessionTime"), "False");
  EXPECT_NEAR(core.GetTotalTimePlay(), 70, 1);
}

}  // namespace
}  // namespace pan::sdk
