/*
 * Tries out the SDK's analytics, ranking events and notifications, mostly by writing answers to
 * the log. Login success triggers a fixed set of claims and level logs, while keys drive the
 * ranking events and a stopwatch. The event helpers are free functions whose nested callbacks may
 * outlive the scene, so they hold a Ref where they need the component. The score and the three
 * labels are fields of the component.
 */
#include "engine/data/record.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "platform/device.h"
#include "sdk/analytics/duration_trackers.h"
#include "sdk/analytics/qbx_analytics.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/qbx_settings.h"
#include "sdk/core/utils.h"
#include "sdk/services/qbx_notification_data.h"
#include "sdk/services/ranking_events.h"

namespace pan::samples {

using namespace sdk;

namespace {

// Test data: use ids that your server knows.
constexpr const char* kNotificationId = "000000000000000000000001";
// Claimed together in one call, while the id above goes through the call for a single one.
const std::vector<std::string> kMoreNotificationIds{"000000000000000000000002", "000000000000000000000003",
                                                    "000000000000000000000004"};
constexpr const char* kEventId = "000000000000000000000005";

constexpr const char* kGroup = "A";
constexpr const char* kUserType = "2";
constexpr double kRatingPoint = 20;
constexpr int kTimelineScore = 250;
constexpr double kSecondClaimSeconds = 3;

// Reads both kinds of event. For the timeline it first asks for the active events, then posts the
// same score to each of them and logs the players that come back, so pressing the key also writes
// to the server.
void ReadRunningEvents() {
  QBXEventProgress::GetEventData("level7", [](const auto& event) { Log::Info("Event Progress {}", ToJson(event)); },
                                 {});
  // With two active events this sends two score updates and logs two lists of players; with none
  // it does nothing.
  const auto join = [](const std::vector<QBXEventTimeline::EventData>& events) {
    for (const auto& event : events) {
      Log::Info("{}", ToJson(event));
      const auto logPlayers = [](const std::vector<UserData>& players) { Log::Info("{}", ToJson(players)); };
      QBXEventTimeline::UpdateScoreAndGetLeaderBoard(event.id, kTimelineScore, logPlayers, {});
    }
  };
  QBXEventTimeline::GetActiveEventsData(kRatingPoint, join, {});
}

// `Service` is either event class: both offer a static `ClaimReward` that takes an id, a success
// callback and an error callback, so one template serves the two.
template <class Service>
void Claim(const std::string& eventId) {
  const auto onSuccess = [] { Log::Info("Claim reward succeeded"); };
  Service::ClaimReward(eventId, onSuccess, [](int, const std::string&) { Log::Info("Claim reward failed"); });
}

/// Claims each reward twice, to show the server refusing the second time.
template <class Service>
void ClaimFinishedEvents(Ref<Component> owner) {
  // The list arrives later, when the component may be gone. The first claims are still sent then,
  // and only the delayed second ones are dropped, since those need the owner's timer.
  const auto claimAll = [owner](const std::vector<EventFinishedData>& events) {
    for (const EventFinishedData& event : events) {
      Log::Info("{}", ToJson(event));
      Claim<Service>(event.id);
      // Copies the id, because `event` refers into a list that need not exist any more when the 3
      // seconds are over.
      if (owner) owner->After(kSecondClaimSeconds, [id = event.id] { Claim<Service>(id); });
    }
  };
  Service::GetFinishEvents(claimAll, {});
}

}  // namespace

/// Analytics, ranking events and notifications.
class QBXSample final : public Component {
  void Awake() override {
    QBXCore::OnLoginSuccess->Connect(*this, [this] { OnLoginSuccess(); });
    // Shows the error text alone; the address and the status code are ignored. Each new error
    // replaces the one before.
    QBXCore::OnApiError->Connect(*this, [this](auto&, int, auto& error) { txtErrorMessage->SetText(error); });
    QBXCore::OnMaintain->Connect(*this, [](const std::string& message) { Log::Info("Main tain: {}", message); });
    Log::Info("Platform: {}", Device::Get().Facts().platform);
  }

  void Start() override {
    const QBXSettings settings = QBXSettings::LoadSettings();
    // A null result means that there is no such unit, and the line is then left out of the log.
    if (const auto* unit = settings.GetMAXAdUnit("banner1")) Log::Info("maxBannerUnit: {}", unit->adUnitId);
    if (const auto* unit = settings.GetMAXAdUnit("banner2")) Log::Info("maxBannerUnit2: {}", unit->adUnitId);
  }

  // The branches form one chain, so at most one action runs in a frame and the earlier key wins
  // when two are pressed together.
  void Update() override {
    if (Input::KeyWentDown(Key::Back)) {
      // Sends the score before raising it: from the default of 700, the first press sends 700, the
      // second 701.
      QBXEventProgress::UpdateScore(kEventId, score++);
    } else if (Input::KeyWentDown(Key::Backspace)) {
      ReadRunningEvents();
    } else if (Input::KeyWentDown(Key::Enter)) {
      // Asks both services, each with its own list of finished events; the raw `this` becomes a
      // Ref on the way in.
      ClaimFinishedEvents<QBXEventProgress>(this);
      ClaimFinishedEvents<QBXEventTimeline>(this);
    } else if (Input::WasTyped("s")) {
      // The name ties the start to the stop: the "e" key has to pass the same "map_1" to read this
      // watch.
      DurationWatcher::StartWatch("map_1");
    } else if (Input::WasTyped("e")) {
      Log::Info("Duration: {}", DurationWatcher::StopWatch("map_1"));
    }
  }

  void OnLoginSuccess() {
    QBXCore& core = QBXCore::Instance();
    txtStatus->SetText("Login Success: " + core.GetLoginInfo().deviceId);
    // The date is optional, so nothing is logged when the core has none.
    if (const auto date = core.GetInstallDate()) Log::Info("installDate: {}", date->Format("yyyy-MM-dd HH:mm:ss"));
    Sample();
  }

  // Runs after each login success. The two claims cover one id and then a list, and the loop logs
  // a start followed by a win for each of its two levels, four level logs in all.
  static void Sample() {
    QBXNotificationData::ClaimNotificationData(kNotificationId, {}, {});
    QBXNotificationData::ClaimNotificationDatas(kMoreNotificationIds, {}, {});
    for (const char* level : {"1_1_1", "1_2_1"}) {
      QBXAnalytics::LevelLog(level, LevelTrackingStatus::start, kGroup, kUserType, "");
      QBXAnalytics::LevelLog(level, LevelTrackingStatus::win, kGroup, kUserType, "");
    }
  }

  void SendEvent() {
    // Fixes the arguments that do not vary, so each call below shows only what differs. The first
    // one records 5 gems spent on `buy_item_t_01` in level 1_1_1.
    const auto resource = [](const char* level, FlowType flow, const char* currency, const char* detail, int amount) {
      QBXAnalytics::ResourceLog(level, flow, currency, "map_1", detail, amount, kGroup, kUserType, "");
    };
    resource("1_1_1", FlowType::spend, "gem", "buy_item_t_01", 5);
    resource("1_2_1", FlowType::earn, "gem", "ads_relax", 5);
    resource("1_3_1", FlowType::spend, "energy", "r_04", 6);
    resource("1_4_1", FlowType::earn, "energy", "r_46", 50);
    resource("1_5_1", FlowType::spend, "coin", "decoration_d_03", 200);
    resource("1_6_1", FlowType::earn, "coin", "b_2", 20);

    Log::Info("Write AdsLog");
    QBXAnalytics::AdImpressionLog("1_1_1", AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829, kGroup,
                                  kUserType, "");
    // Does the same for the ad logs, where only the level and the action change from call to call.
    const auto ad = [](const char* level, AdActionType action) {
      QBXAnalytics::AdsLog(level, AdType::videoReward, "pearl_gem", kGroup, kUserType, action, "");
    };
    ad("1_1_1", AdActionType::show);
    ad("1_2_1", AdActionType::click);
    ad("1_3_1", AdActionType::view);
  }

  // Serialises a small record and shows one of three results: text came out, the text was empty,
  // or an exception was thrown. The exception is logged and goes no further.
  void CheckJsonLibrary() {
    try {
      const AppInfo info{.adjustInfo = AdjustInfo("placeholder", "production", "")};
      txtJsonLibraryStatus->SetText(ToJson(info).empty() ? "Parser fail" : "Parser success");
    } catch (const std::exception& error) {
      LogUtil::LogException(error);
      txtJsonLibraryStatus->SetText("Parser fail exception");
    }
  }
  HANDLERS(SendEvent, CheckJsonLibrary)

  int score = 700;
  Ref<Label> txtStatus;
  Ref<Label> txtErrorMessage;
  Ref<Label> txtJsonLibraryStatus;
  FIELDS(score, txtStatus, txtErrorMessage, txtJsonLibraryStatus)
};
REGISTER_COMPONENT(QBXSample, Component);

}  // namespace pan::samples
