/// The samples that only write to the log.
#include "engine/data/data_folder.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "platform/device.h"
#include "sdk/analytics/duration_trackers.h"
#include "sdk/analytics/qbx_analytics.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/qbx_settings.h"

namespace pan::samples {

using namespace sdk;

/// Times a task: S starts it, C says that it can be done, E ends it.
class QBXDurationSample final : public Component {
  void Awake() override { Log::Info("{}", DataFolder::Get().Path().string()); }
  // Spelled out by hand, because fmt would print a bool as `true` or `false`.
  void OnApplicationPause(bool paused) override { Log::Info("OnApplicationPause: {}", paused ? "True" : "False"); }

  void Update() override {
    // These tests are separate, not a chain, so keys typed in the same frame are all reported, in
    // the order start, can be done, done.
    if (Input::WasTyped("s")) Report(TaskQuestStatus::start);
    if (Input::WasTyped("c")) Report(TaskQuestStatus::candone);
    if (Input::WasTyped("e")) Report(TaskQuestStatus::done);
  }

  // Sends one status of the first task to analytics, then logs it. A start logs only the name; the
  // other statuses add the seconds that were read before the status was sent.
  void Report(TaskQuestStatus status) const {
    // `taskNames` is a field that can be set from outside this code; `at` throws
    // `std::out_of_range` on an empty list, where `[0]` would be undefined behaviour.
    const std::string& task = taskNames.at(0);
    const int seconds = QBXTaskQuestDuration::GetTaskDuration(task);  // Read first: `done` forgets the task.
    QBXAnalytics::TaskQuestLog(currentLevel, task, 1, status, "", "", "");
    if (status == TaskQuestStatus::start) {
      Log::Info("Start Quest: {}", task);
    } else {
      Log::Info("Done Quest: {} - {}s", task, seconds);
    }
  }

  std::string currentLevel = "1";
  std::vector<std::string> taskNames{"quest_1", "quest_2", "quest_3"};
  FIELDS(currentLevel, taskNames)
};
REGISTER_COMPONENT(QBXDurationSample, Component);

/// Describes the device.
class Test final : public Component {
  // Writes one line for each fact it reports. The values are read once through a reference, and
  // nothing is sent anywhere but to the log.
  void Start() override {
    const DeviceFacts& device = Device::Get().Facts();
    Log::Info("deviceName: {}", device.name);
    Log::Info("deviceModel: {}", device.model);
    Log::Info("deviceType: {}", device.type);
    Log::Info("deviceUniqueIdentifier: {}", device.id);
    Log::Info("operatingSystem: {}", device.platform);
    Log::Info("operatingSystemFamily: {}", device.operatingSystemFamily);
    Log::Info("processorType: {}", device.processorType);
    Log::Info("processorCount: {}", device.processorCount);
    Log::Info("systemMemorySize: {}", device.systemMemoryMb);
  }
};
REGISTER_COMPONENT(Test, Component);

/// Starts from no preferences at all, and logs in and sends events on demand.
class TestEventBatch final : public Component {
  // Removes the whole of the preferences and not just the SDK's keys, so whatever else was stored
  // there goes too.
  void Start() override { Preferences::Get().DeleteAll(); }

  // The short way to a login: take the environment from the configuration, then call Init. Unlike
  // the hub it checks for no update and sets no user class. Init stays inside the callback because
  // the environment is not known before the answer comes.
  void Login() {
    QBXCore::Instance().GetConfig([](const ConfigResponse& config) {
      QBXCore::Instance().SetEnvironment(config.environment);
      QBXCore::Instance().Init();
    });
  }

  // Logs a start and then a win of the same level, so each call yields a pair of events.
  void SendEvent() {
    QBXAnalytics::LevelLog("1_1_1", LevelTrackingStatus::start, "A", "2", "");
    QBXAnalytics::LevelLog("1_1_1", LevelTrackingStatus::win, "A", "2", "");
  }
  HANDLERS(Login, SendEvent)
};
REGISTER_COMPONENT(TestEventBatch, Component);

/// Listens to the core's events, and reads the settings.
class TestSetting final : public Component {
  // Connects in Awake, ahead of its own Start. The handlers capture nothing and only log, so this
  // component follows a login that something else has begun.
  void Awake() override {
    Log::Info("TestSetting is listening");
    QBXCore::OnGetConfig->Connect(
        *this, [](const ConfigResponse& config) { Log::Info("Environment: {}", EnumName(config.environment)); });
    QBXCore::OnLoginSuccess->Connect(*this, [] { Log::Info("Login QBX Success"); });
  }

  // The quotes make an empty id visible in the log.
  void Start() override { Log::Info("The settings' appId is \"{}\"", QBXSettings::LoadSettings().appId); }
};
REGISTER_COMPONENT(TestSetting, Component);

}  // namespace pan::samples
