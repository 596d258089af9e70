#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "sdk/core/domain_helper.h"
#include "sdk/core/request_info.h"
#include "sdk/models/app_info.h"
#include "sdk/models/event_item.h"
#include "sdk/models/login.h"

namespace pan {
struct HttpResponse;
}

namespace pan::sdk {

class EventBackgroundService;

/// The heart of the SDK: its configuration, the login, the one pipeline of all requests, and the life of the trackers
/// and the event sender. Everything runs on the main thread, and nothing blocks a frame.
class QBXBehaviour : public Component {
 public:
  static inline PerRun<Signal<>> OnLoginSuccess;
  /// The backend is down for maintenance, and says why.
  static inline PerRun<Signal<const std::string&>> OnMaintain;
  /// Address, status code and text of each failed request, before its own error callback.
  static inline PerRun<Signal<const std::string&, int, const std::string&>> OnApiError;
  static inline PerRun<Signal<const ConfigResponse&>> OnGetConfig;

  /// The core that the services use. Empty while the SDK is off.
  static const Ref<QBXBehaviour>& GetInstance() { return instance; }

  ~QBXBehaviour() override;

  // Set-up

  void SetAppId(std::string value) { appId = std::move(value); }
  void SetLogRuntime(bool value) { logRuntime = value; }
  /// These three ignore a value of 0 or less.
  void SetRequestTimeOut(int seconds);
  void SetBackgroundInterval(int milliseconds);
  void SetBackgroundIntervalMax(int milliseconds);
  void SetEnvironment(Environment value);
  /// Only once.
  void SetUserClassify(std::string value);
  void SetInstallChannel(const std::string& value);

  const std::string& GetAppId() const { return appId; }
  bool AllowLogRuntime() const { return logRuntime; }
  Environment GetEnvironment() const { return environment; }
  RequestContentType GetRequestContentType() const { return requestContentType; }
  std::string GetInstallChannel() const;
  static std::string GetQbxSDKVersion() { return std::string(Constants::SdkVersion); }

  // The partner services, which are reported after the login

  void SetAdjustInfo(AdjustInfo info);
  void SetIronSourceInfo(IronSourceInfo info);
  void SetMAXInfo(MAXInfo info);
  void SetAdmobInfo(AdmobInfo info, std::string versionSdk);
  void SetFacebookInfo(FacebookInfo info, std::string versionSdk);
  void SetFirebaseInfo(std::string versionSdk);

  /// Where to get the attribution id, which is sent as a user property once it is known.
  void SetFunctionGetAdjustId(std::function<std::string()> source);
  void SetFunctionGetAdjustId(std::function<void(TextCallback)> source);
  std::string GetQBXId() const;

  // Configuration and login

  using ConfigCallback = std::function<void(const ConfigResponse&)>;
  /// Always ends in `onSuccess`: with the server's answer, or else with the defaults.
  void GetConfig(ConfigCallback onSuccess, const std::string& deviceId = "");
  const std::optional<ConfigResponse>& GetCurrentConfig() const { return currentConfig; }

  /// Logs in, with a fresh allowance of attempts.
  void Init();
  void Init(const std::string& deviceId);

  LoginInfo& GetLoginInfo();
  bool IsLoggedIn() const { return !qbxToken.empty(); }
  const std::string& GetAccessToken() const { return qbxToken; }
  const std::string& UserId() const { return account.userId; }
  bool IsNewUser() const { return account.isNew; }
  bool IsAllowTracking() const { return account.allowTracking; }
  std::optional<DateTime> GetInstallDate() const { return account.installDate; }
  DateTime GetServerUtcTime() const;

  // Play time

  /// Whole seconds of real time since the core woke: the trackers' clock.
  int TimeCount() const;
  int GetTotalTimePlay() const;
  /// Brackets a full-screen ad, so that a pause of the application behind it counts as play.
  void MarkPause();
  void OnApplicationResume();

  bool IsAllowSendScore() const { return timeSendScore >= Constants::DelayTimeSendScore; }
  void ResetTimeSendScore() { timeSendScore = 0; }

  // Requests

  /// Does nothing while the SDK is off.
  static void AddLogRequestToQueue(EventItem item);

  /// `onSuccess` gets the body; if it throws, `onError` gets status 500. Being offline, or logged out when a login is
  /// required, fails before this returns.
  void SendRequest(RequestInfo request, Login login, TextCallback onSuccess = {}, ErrorCallback onError = {});
  void SendMultiPartFormData(const std::vector<FormSection>& formData, RequestInfo request, Login login,
                             TextCallback onSuccess, ErrorCallback onError);

  /// The sender's way: no events, no callbacks, and a 401 keeps the token and asks for a new one. `response` has
  /// status 0 when the request could not be made or got no answer.
  Routine SendRequestAsync(RequestInfo request, Login login, HttpResponse* response);

 protected:
  QBXBehaviour();

  virtual LoginInfo MakeLoginInfo(const std::string& appId) const = 0;
  void SetRequestContentType(RequestContentType value) { requestContentType = value; }

  void Awake() override;

 private:
  struct Account {
    std::string userId;
    bool isNew = false;
    bool allowTracking = false;
    std::optional<DateTime> installDate;
  };
  struct Call;

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ScheduleAttributionAttempt();
  void TryAttributionId();
  void RetryAttributionId();

  void AdoptConfig(const ConfigResponse& config, const ConfigCallback& onSuccess);
  void AttemptLogin();
  void RetryLoginLater();
  Routine LookUpCountryAndLogIn();
  void SendLogin(const ErrorCallback& onError);
  void ProcessLoginInfo(const std::string& body);
  Routine PollForRelogin();

  void Transmit(Call call, HttpRequest request);
  void HandleAnswer(const Call& call, const HttpResponse& response);
  void HandleRefusal(const Call& call, const HttpResponse& response);
  void InvokeErrorCallback(const Call& call, int statusCode, const std::string& error) const;
  void LogRequestInfo(const RequestInfo& request, int responseCode) const;

  static inline Ref<QBXBehaviour> instance;

  std::string appId;
  bool logRuntime = false;
  int requestTimeOut = 2;
  Environment environment = Environment::Production;
  RequestContentType requestContentType = RequestContentType::Json;
  std::optional<ConfigResponse> currentConfig;
  std::string userClassify;
  AppInfo appInfo;
  SDKVersion sdkVersion;

  std::optional<LoginInfo> loginInfo;
  /// Held in memory only, and never logged.
  std::string qbxToken;
  Account account;
  TimeSpan diffWithServer;
  int retryCount = 0;
  bool shouldRelogin = false;
  /// The real time at which the sender last asked for a new token.
  std::optional<double> loginTimestamp;
  Task reloginPoll;

  std::function<std::string()> getAdjustIdFunc;
  std::function<void(TextCallback)> getAdjustIdFunc2;
  std::string qbxId;
  int retryAdjustCount = 0;

  double wokeAt = 0;
  /// Seconds of game time since the last ranking score, and since the last play-time report.
  double timeSendScore = 0;
  double timePlay = 0;

  std::unique_ptr<EventBackgroundService> sender;
};

}  // namespace pan::sdk
