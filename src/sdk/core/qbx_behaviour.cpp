/*
 * Drives the SDK through the application's life cycle: waking sets the clock and the server
 * addresses, starting loads the trackers and then starts the event sender, and pausing or quitting
 * saves the trackers and reports the session. The trackers take their time from TimeCount, and
 * events reach the sender through AddLogRequestToQueue; both depend on the instance that Awake
 * sets. It also collects the details of other SDKs and makes a limited number of attempts to get
 * an attribution id.
 */
#include "sdk/core/qbx_behaviour.h"

#include "engine/data/preferences.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "sdk/analytics/duration_trackers.h"
#include "sdk/analytics/qbx_analytics.h"
#include "sdk/core/utils.h"
#include "sdk/persistence/event_background_service.h"
#include "sdk/services/qbx_user.h"

namespace pan::sdk {
namespace {

const StringPref kInstallChannel{"qbx_install_channel"};

constexpr int kRetryAdjustNum = 5;
constexpr double kAdjustInvokeSeconds = 30;
/// How long quitting may be held up so that the session's last report gets out.
constexpr double kFarewellSeconds = 0.5;

}  // namespace

QBXBehaviour::QBXBehaviour() : sender(std::make_unique<EventBackgroundService>(*this)) {}

QBXBehaviour::~QBXBehaviour() = default;

void QBXBehaviour::Awake() {
  instance = this;
  wokeAt = Time::Now(Clock::Real);
  sdkVersion.unityVersion =
      Device::Get().Facts().appVersion;  // The engine is built and versioned with the application.
  DomainHelper::LoadSettings();
  // Has to follow LoadSettings, as it copies the bases loaded there into the active set.
  DomainHelper::SetDomain(environment);
  Scenes::Get().loaded.Connect(*this, [](Scene& scene) {
    QBXAnalytics::CounterLog({{scene.Name(), 1}}, "scene_active", "", "", "", "");
  });
}

void QBXBehaviour::Start() {
  for (QBXDuration* tracker : AllTrackers()) tracker->OnLoadGame();
  sender->Start();
}

void QBXBehaviour::Update() {
  timeSendScore += Time::Delta();
  if (Constants::DelaySendTimePlay <= 0) return;
  timePlay += Time::Delta();
  // The next interval starts from 0; the part beyond this one is not carried over.
  if (timePlay >= Constants::DelaySendTimePlay) QBXAnalytics::TimePlayRealTimeLog(std::exchange(timePlay, 0));
}

void QBXBehaviour::OnApplicationPause(bool paused) {
  if (paused) {
    QBXAnalytics::SessionTimeLog(IsNewUser());
    // Saved synchronously, because the system may end a paused application without another call.
    sender->SaveEventQueueToFileSync();
  }
  for (QBXDuration* tracker : AllTrackers()) tracker->OnPauseGame(paused);
  // The report at the pause ended the session, so a new one begins. The seconds of an announced
  // pause are kept apart from the watch and count towards the new session.
  if (!paused) QBXSessionTime::Restart();
}

void QBXBehaviour::OnApplicationQuit() {
  // Holds the watches but keeps their seconds, so the report below can still read the session. If
  // a pause has already ended it, the length is 0 and no second report goes out.
  for (QBXDuration* tracker : AllTrackers()) tracker->OnQuitGame();
  QBXAnalytics::SessionTimeLog(IsNewUser());
  sender->Stop();
  Http::Get().Wait(kFarewellSeconds);
}

void QBXBehaviour::SetRequestTimeOut(int seconds) {
  if (seconds > 0) requestTimeOut = seconds;
}

void QBXBehaviour::SetBackgroundInterval(int milliseconds) {
  if (milliseconds > 0) sender->SetInterval(milliseconds);
}

void QBXBehaviour::SetBackgroundIntervalMax(int milliseconds) {
  if (milliseconds > 0) sender->SetIntervalAfterFailure(milliseconds);
}

void QBXBehaviour::SetEnvironment(Environment value) {
  environment = value;
  DomainHelper::SetDomain(environment);
}

void QBXBehaviour::SetUserClassify(std::string value) {
  if (!userClassify.empty()) return LogUtil::LogError("UserClassify is set only once");
  userClassify = std::move(value);
}

void QBXBehaviour::SetInstallChannel(const std::string& value) {
  if (value.empty() || instance != this) return;
  // Stored first, so GetInstallChannel has the channel even when nobody is logged in.
  kInstallChannel.Set(value);
  if (IsLoggedIn()) QBXUser::UpdateInstallChannel(value, userClassify);
}

std::string QBXBehaviour::GetInstallChannel() const { return kInstallChannel.Get(); }

void QBXBehaviour::SetAdjustInfo(AdjustInfo info) {
  // Copied before the move below, which may leave the source without its text.
  sdkVersion.adjustSdk = info.sdkVersion;
  appInfo.adjustInfo = std::move(info);
}

void QBXBehaviour::SetIronSourceInfo(IronSourceInfo info) {
  sdkVersion.ironSourceSdk = info.sdkVersion;
  appInfo.ironSourceInfo = std::move(info);
}

void QBXBehaviour::SetMAXInfo(MAXInfo info) {
  sdkVersion.maxSdk = info.sdkVersion;
  appInfo.maxInfo = std::move(info);
}

void QBXBehaviour::SetAdmobInfo(AdmobInfo info, std::string versionSdk) {
  sdkVersion.admobSdk = std::move(versionSdk);
  appInfo.admobInfo = std::move(info);
}

void QBXBehaviour::SetFacebookInfo(FacebookInfo info, std::string versionSdk) {
  sdkVersion.facebookSdk = std::move(versionSdk);
  appInfo.facebookInfo = std::move(info);
}

void QBXBehaviour::SetFirebaseInfo(std::string versionSdk) { sdkVersion.firebaseSdk = std::move(versionSdk); }

void QBXBehaviour::SetFunctionGetAdjustId(std::function<std::string()> source) {
  getAdjustIdFunc = std::move(source);
  ScheduleAttributionAttempt();
}

void QBXBehaviour::SetFunctionGetAdjustId(std::function<void(TextCallback)> source) {
  getAdjustIdFunc2 = std::move(source);
  ScheduleAttributionAttempt();
}

std::string QBXBehaviour::GetQBXId() const {
  if (!qbxId.empty() || !getAdjustIdFunc) return qbxId;
  try {
    return getAdjustIdFunc();
  } catch (const std::exception&) {
    return {};  // A source that is not ready yet is asked again later.
  }
}

void QBXBehaviour::ScheduleAttributionAttempt() {
  AfterReal(kAdjustInvokeSeconds, [this] { TryAttributionId(); });
}

void QBXBehaviour::TryAttributionId() {
  if (const std::string id = GetQBXId(); !id.empty()) {
    if (IsLoggedIn()) QBXUser::SetUserProperties({{PropertyPreset::qbxid, id}});
    return;
  }
  if (!getAdjustIdFunc2) return RetryAttributionId();
  // The answer may come after this object is gone, hence the Ref. An id that arrives before login
  // is kept, so the next attempt finds it through GetQBXId without asking again.
  getAdjustIdFunc2([self = Ref(this)](const std::string& id) {
    if (!self) return;
    self->qbxId = id;
    if (id.empty() || !self->IsLoggedIn()) return self->RetryAttributionId();
    QBXUser::SetUserProperties({{PropertyPreset::qbxid, id}});
  });
}

void QBXBehaviour::RetryAttributionId() {
  // Both kinds of source share this counter. If answers come at once, attempts fall about 30, 60,
  // 90, 120, 150 and 180 seconds after the source is set: the first one and five retries.
  if (++retryAdjustCount <= kRetryAdjustNum) ScheduleAttributionAttempt();
}

// Counts real time from Awake and cuts off the fraction, so 12.9 reads as 12.
int QBXBehaviour::TimeCount() const { return static_cast<int>(Time::Now(Clock::Real) - wokeAt); }

int QBXBehaviour::GetTotalTimePlay() const { return QBXTotalTimePlay::GetTotalTimePlay(); }

void QBXBehaviour::MarkPause() {
  // Each of these two keeps its own mark and pause total, so both must be told. The other trackers
  // leave the pause out of their time.
  QBXTotalTimePlay::GetInstance().MarkPause();
  QBXSessionTime::GetInstance().MarkPause();
}

void QBXBehaviour::OnApplicationResume() {
  QBXTotalTimePlay::GetInstance().OnApplicationResume();
  QBXSessionTime::GetInstance().OnApplicationResume();
}

void QBXBehaviour::AddLogRequestToQueue(EventItem item) {
  // Without an instance the event is dropped.
  if (instance) instance->sender->Enqueue(std::move(item));
}

}  // namespace pan::sdk
