/// The hub, which starts the SDK by hand: configuration, update check, user class, login.
#include "engine/data/json.h"
#include "engine/data/preferences.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "sdk/analytics/qbx_analytics.h"
#include "sdk/core/qbx_core.h"
#include "sdk/core/utils.h"
#include "sdk/services/qbx_app.h"
#include "sdk/services/qbx_user.h"

namespace pan::samples {

using namespace sdk;

// Holds the hub's labels and buttons as a component of its own, so a callback can keep a Ref to it
// and skip the texts once it is gone.
struct MainGameUI final : Component {
  Ref<Label> txtLoginStatus;
  Ref<Label> txtUpdateMessage;
  Ref<Label> txtDeviceId;
  Ref<Label> txtOS;
  Ref<Label> txtVersion;
  Ref<Label> txtPackageName;
  Ref<Label> txtSdkVersion;
  Ref<Label> txtIAPRevenue;
  Ref<Label> txtLog;
  Ref<Button> btnAdsInhouse;
  Ref<Button> btnLeaderboard;
  Ref<Button> btnNotification;
  FIELDS(txtLoginStatus, txtUpdateMessage, txtDeviceId, txtOS, txtVersion, txtPackageName, txtSdkVersion, txtIAPRevenue,
         txtLog, btnAdsInhouse, btnLeaderboard, btnNotification)
};
REGISTER_COMPONENT(MainGameUI, Component);

namespace {

// The click handler keeps the pointer and does not copy the name, so pass a literal or a string
// that outlives the button.
void LoadOnClick(Button& button, const char* scene) {
  button.onClick.Connect([scene] { Scenes::Get().Load(scene); });
}

// The user class is set before Init, so that it is already in place when the login starts.
void InitQBX() {
  QBXCore::Instance().SetUserClassify("userA");
  QBXCore::Instance().Init();
}

// An answer may come after the hub has been left: the login goes on, and only the texts are skipped.
void CheckUpdate(const Ref<MainGameUI>& ui) {
  // Each outcome of the update check ends here, so the login starts after an answer, after no
  // answer worth showing and after an error alike.
  const auto showAndInit = [ui](const std::string& message) {
    if (ui && !message.empty()) ui->txtUpdateMessage->SetText(message);
    InitQBX();
  };
  const auto onUpdate = [showAndInit](const UpdateInfo& update) {
    // A `forceUpdate` of 0 shows "Not Force: " and the message, and 1 shows "Force: " and the
    // message. Another value, such as 2, gives an empty text, which leaves the label as it was but
    // still starts the login.
    if (update.forceUpdate == 0) return showAndInit("Not Force: " + update.message);
    showAndInit(update.forceUpdate == 1 ? "Force: " + update.message : "");
  };
  const auto onNothing = [showAndInit] { showAndInit("Nothing Update"); };
  const auto onError = [showAndInit](int, const std::string& error) {
    LogUtil::LogError("{}", error);
    showAndInit("Get Update Error: " + error);
  };
  QBXApp::GetUpdate("en", onUpdate, onNothing, onError);
}

void ShowLoginInfo(MainGameUI& ui, const LoginInfo& login) {
  ui.txtDeviceId->SetText("DeviceId: " + login.deviceId);
  ui.txtOS->SetText(fmt::format("OS: {}", login.os));
  ui.txtVersion->SetText("Version: " + login.version);
  ui.txtPackageName->SetText("PackageName: " + login.pkName);
  ui.txtSdkVersion->SetText("SdkVersion: " + login.sdkVersion);
}

}  // namespace

class MainSampleController final : public Component {
  void Awake() override {
    // Awake runs before Start, so these three keys are gone before the configuration is requested
    // and the login begins.
    for (const char* key : {"QBXTotalTimePlay", "is_first_session_time", "QBXSessionTime"}) {
      Preferences::Get().Delete(key);
    }
    QBXCore::OnLoginSuccess->Connect(*this, [this] { OnLoginSuccess(); });
    QBXCore::OnApiError->Connect(*this, [this](const std::string& apiUrl, int statusCode, const std::string& error) {
      LogUtil::LogError("apiUrl: {} - {}", apiUrl, statusCode);
      LogUtil::LogError("error: {}", error);
      gameUI->txtLog->SetText(fmt::format("{} {}", statusCode, error));
    });
  }

  void Start() override {
    LoadOnClick(*gameUI->btnAdsInhouse, "SampleAdsScene");
    LoadOnClick(*gameUI->btnLeaderboard, "LeaderBoardScene");
    LoadOnClick(*gameUI->btnNotification, "TestNotification");
    // Set before the configuration is requested, because the answer to that request leads on to
    // the login.
    QBXCore::Instance().SetFunctionGetAdjustId([] { return std::string("qbxiduser"); });
    GetQBXConfig();
  }

  // The first link of a chain of callbacks: the configuration gives the environment, then comes
  // the update check, and only its outcome calls Init. The environment has to be set before the
  // check and the login that follow it.
  void GetQBXConfig() {
    QBXCore::Instance().GetConfig([ui = gameUI](const ConfigResponse& config) {
      QBXCore::Instance().SetEnvironment(config.environment);
      // Filled in before Init is called, so these texts do not wait for a login to succeed.
      if (ui) ShowLoginInfo(*ui, QBXCore::Instance().GetLoginInfo());
      CheckUpdate(ui);
    });
  }

  void OnLoginSuccess() {
    gameUI->txtLoginStatus->SetText("QBX Logged");
    QBXUser::GetProperties(
        [ui = gameUI](const UserProperties& properties) {
          // Null data leaves the label untouched instead of showing the word "null".
          if (ui && !properties.data.IsNull()) ui->txtIAPRevenue->SetText(WriteJson(properties.data));
        },
        [](int, const std::string& error) { LogUtil::LogError("QBXUser.GetProperties error: {}", error); });
    QBXAnalytics::LogUserData("map_1", WriteJson(Value::Map({{"house", 1}, {"leaf", 2}, {"stone", 10}})));
  }

  Ref<MainGameUI> gameUI;
  FIELDS(gameUI)
};
REGISTER_COMPONENT(MainSampleController, Component);

// Gives a scene a button that leads back to the hub.
class BackController final : public Component {
  void Start() override { LoadOnClick(*btnBack, "MainSampleScene"); }

  Ref<Button> btnBack;
  FIELDS(btnBack)
};
REGISTER_COMPONENT(BackController, Component);

}  // namespace pan::samples
