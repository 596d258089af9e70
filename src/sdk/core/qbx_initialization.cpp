/*
 * Starts the SDK from its settings: Start stores them, makes a core under the lasting scene and
 * copies the core's share of them into it. With autoInit, the first scene load then triggers
 * GetConfig, whose callback logs in.
 */
#include "sdk/core/qbx_initialization.h"

#include "engine/base/per_run.h"
#include "engine/scene/scenes.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

PerRun<std::optional<QBXSettings>> qbxSettings;

QBXCore& MakeCore(const QBXSettings& settings) {
  QBXCore& core = Scenes::Get().Lasting().Root().AddChild("QBXObject").Add<QBXCore>();
  core.SetAppId(settings.appId);
  core.SetLogRuntime(settings.logRuntime);
  core.SetRequestTimeOut(settings.requestTimeOut);
  core.SetBackgroundInterval(settings.backgroundInterval);
  core.SetBackgroundIntervalMax(settings.backgroundIntervalMax);
  core.SetFirebaseInfo(settings.firebaseSDKVersion);
  return core;
}

void ConfigureAndLogIn(QBXCore& core) {
  core.GetConfig([&core](const ConfigResponse& config) {
    // Init takes its domain from the environment, so this has to come first.
    core.SetEnvironment(config.environment);
    core.Init();
  });
}

}  // namespace

const QBXSettings& QBXInitialization::QbxSettings() {
  if (!*qbxSettings) *qbxSettings = QBXSettings::LoadSettings();
  return **qbxSettings;
}

void QBXInitialization::Start() { Start(QbxSettings()); }

void QBXInitialization::Start(QBXSettings settings) {
  *qbxSettings = settings;
  // An appId of blanks alone counts as empty too. The settings are already stored, so QbxSettings
  // returns them even though no core is made.
  if (Trim(settings.appId).empty()) return LogUtil::LogError("QBX AppId is null or empty");
  QBXCore& core = MakeCore(settings);
  if (!settings.autoInit) return;
  // Later scene loads find `first` already false and do nothing.
  Scenes::Get().loaded.Connect(core, [&core, first = true](Scene&) mutable {
    if (std::exchange(first, false)) ConfigureAndLogIn(core);
  });
}

}  // namespace pan::sdk
