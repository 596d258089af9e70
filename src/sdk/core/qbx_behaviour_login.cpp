/// The remote configuration and the device login.
#include "engine/data/preferences.h"
#include "engine/net/fetch.h"
#include "engine/time/wall_clock.h"
#include "sdk/core/qbx_behaviour.h"
#include "sdk/models/qbx_serializer.h"
#include "sdk/persistence/login_files.h"
#include "sdk/services/qbx_app.h"

namespace pan::sdk {
namespace {

const StringPref kCountryCode{"CountryCode"};

// Init grants this many attempts and a successful login does not refill them, so the logins after
// a later 401 draw on the same allowance.
constexpr int kLoginRetry = 10;
constexpr double kLoginRetrySeconds = 10;
constexpr double kReloginPollSeconds = 0.1;
constexpr size_t kLongestGeoAnswer = 64 << 10;

/// Empty for a token that could not stand in a header.
std::string CleanToken(std::string_view token) {
  // The bytes are read as unsigned, since with a signed char those from 0x80 up would be negative
  // and count as control characters.
  const bool hasControl = std::ranges::any_of(token, [](uint8_t c) { return c < ' ' || c == 0x7f; });
  return hasControl ? "" : ReplaceAll(token, " ", "");
}

void AdoptIfPositive(PerRun<int>& constant, int offered) {
  if (offered > 0) constant = offered;
}

}  // namespace

LoginInfo& QBXBehaviour::GetLoginInfo() {
  if (!loginInfo) loginInfo = MakeLoginInfo(appId);
  loginInfo->userClassify = userClassify;
  return *loginInfo;
}

DateTime QBXBehaviour::GetServerUtcTime() const { return WallClock::UtcNow() + diffWithServer; }

void QBXBehaviour::GetConfig(ConfigCallback onSuccess, const std::string& deviceId) {
  loginInfo = MakeLoginInfo(appId);
  if (!deviceId.empty()) loginInfo->deviceId = deviceId;

  const auto useDefaults = [this, onSuccess] {
    SetEnvironment(Environment::Production);
    Guarded([&] { AdoptConfig({}, onSuccess); });
  };
  // Transmit would also end in the defaults when offline, but it would emit OnApiError with status
  // 504 first.
  if (!Utils::IsNetworkEnabled()) return useDefaults();

  const auto useAnswer = [this, onSuccess, useDefaults](const std::string& body) {
    try {
      const auto config = FromJson<ConfigResponse>(body);
      SetEnvironment(config.environment);
      DomainHelper::SetDomain(config.domains);
      SetBackgroundInterval(config.backgroundInterval);
      SetBackgroundIntervalMax(config.backgroundIntervalMax);
      AdoptConfig(config, onSuccess);
    } catch (const std::exception& error) {
      LogUtil::LogError("GetConfig Error2: {}", error.what());
      // A throw from onSuccess ends here too, so that callback may run twice: with the answer,
      // then with the defaults.
      useDefaults();
    }
  };
  const RequestInfo request(fmt::format("{}?appId={}&deviceId={}&platform={}", DomainHelper::GetConfigUrl(),
                                        Utils::EscapeUrl(loginInfo->appId), Utils::EscapeUrl(loginInfo->deviceId),
                                        loginInfo->os));
  SendRequest(request, Login::Optional, useAnswer, [useDefaults](int, const std::string&) { useDefaults(); });
}

// The event comes before the callback and currentConfig is set last, so during both
// GetCurrentConfig still gives the earlier value.
void QBXBehaviour::AdoptConfig(const ConfigResponse& config, const ConfigCallback& onSuccess) {
  OnGetConfig->Emit(config);
  Notify(onSuccess, config);
  currentConfig = config;
}

void QBXBehaviour::Init(const std::string& deviceId) {
  loginInfo = MakeLoginInfo(appId);
  loginInfo->deviceId = deviceId;
  Init();
}

// The order matters: GetLoginInfo makes the data that AttemptLogin and the poll need, and the
// domain is set before SendLogin asks for the login address. Clearing the token keeps the old one
// out of the new login's header. A poll that still runs is left alone, so a repeated call does not
// start a second one.
void QBXBehaviour::Init() {
  LogUtil::Log("QBX Environment: {}", EnumName(environment));
  sdkVersion.qbxSdk = GetQbxSDKVersion();
  GetLoginInfo().installChannel = GetInstallChannel();
  DomainHelper::SetDomain(environment);
  qbxToken.clear();
  retryCount = kLoginRetry;
  AttemptLogin();
  if (!reloginPoll.IsRunning()) reloginPoll = StartRoutine(PollForRelogin());
}

void QBXBehaviour::AttemptLogin() {
  if (!loginInfo || !loginInfo->IsValid() || retryCount <= 0) return;
  --retryCount;
  loginInfo->countryCode = kCountryCode.Get();
  if (loginInfo->countryCode.empty()) {
    StartRoutine(LookUpCountryAndLogIn());
    return;
  }
  SendLogin([this](int statusCode, const std::string&) {
    SaveLoginService::WriteFileSync(*loginInfo);
    // Status 500 comes from the server or from a throw inside ProcessLoginInfo. It ends the
    // allowance, so the attempt scheduled next returns at once.
    if (statusCode == status::kInternalError) retryCount = 0;
    RetryLoginLater();
  });
}

void QBXBehaviour::RetryLoginLater() {
  AfterReal(kLoginRetrySeconds, [this] { AttemptLogin(); });
}

Routine QBXBehaviour::LookUpCountryAndLogIn() {
  const HttpRequest request{.url = DomainHelper::GetIpInfoUrl(),
                            .timeoutSeconds = static_cast<double>(requestTimeOut),
                            .maxBytes = kLongestGeoAnswer};
  HttpResponse response;
  co_await Fetch(request, &response);
  if (response.Ok()) {
    loginInfo->countryCode = TryFromJson<GeoInfo>(response.body).value_or(GeoInfo{}).country;
  } else {
    LogUtil::LogError("GetCountryCode Error: {}", response.error);
  }
  // After a failed lookup this stores an empty code, so the login goes ahead without a country and
  // the next attempt looks it up again.
  kCountryCode.Set(loginInfo->countryCode);

  SendLogin([this](int statusCode, const std::string& error) {
    SaveLoginService::WriteFileSync(*loginInfo);
    if (logRuntime) LogUtil::LogError("Fail to login: {} {}", statusCode, error);
    RetryLoginLater();
  });
}

void QBXBehaviour::SendLogin(const ErrorCallback& onError) {
  const auto onAnswer = [this](const std::string& body) { ProcessLoginInfo(body); };
  // Login::Optional is needed here: with Required, Transmit would refuse the login itself with
  // status 403 for lack of a token.
  SendRequest(Post(DomainHelper::GetLoginUrl(requestContentType), *loginInfo), Login::Optional, onAnswer, onError);
}

void QBXBehaviour::ProcessLoginInfo(const std::string& body) {
  const LoginResponse answer = QBXSerializer::Deserialize<LoginResponse>(body).value_or(LoginResponse{});
  const std::string token = CleanToken(answer.accessToken);
  if (token.empty()) return RetryLoginLater();

  // The token, account, clock difference and limits are all in place before OnLoginSuccess, so its
  // subscribers can rely on them.
  qbxToken = token;
  shouldRelogin = false;
  // With the server at 12:00:05 and the device at 12:00:00 the difference is +5 s, which
  // GetServerUtcTime adds to the device clock.
  if (answer.utcTime > 0) diffWithServer = DateTime::FromTicks(answer.utcTime) - WallClock::UtcNow();
  account.userId = answer.userId;
  account.isNew = answer.isNew;
  account.allowTracking = answer.allowTracking;
  if (answer.createdAt > 0) account.installDate = DateTime::FromTicks(answer.createdAt);
  AdoptIfPositive(Constants::LogBatchSize, answer.logBatchSize);
  AdoptIfPositive(Constants::DelayTimeSendScore, answer.delayTimeSendScore);
  AdoptIfPositive(Constants::DelaySendTimePlay, answer.delaySendTimePlay);

  OnLoginSuccess->Emit();
  if (answer.isTest) QBXTester::SendAppInfo(appInfo);
  QBXApp::SetSDKVersion(sdkVersion);
  if (logRuntime) LogUtil::Log("QBX is logged in");
}

// SendRequestAsync only raises shouldRelogin; this loop does the asking, one request at a time.
// ProcessLoginInfo lowers the flag on success, so after a failure it stays up and the next round
// asks again. The requests sent here do not use up retryCount. The loop ends once the login data
// is no longer valid, and Init can then start it anew.
Routine QBXBehaviour::PollForRelogin() {
  while (loginInfo->IsValid()) {
    if (shouldRelogin) {
      const auto ended = std::make_shared<bool>(false);
      const auto onAnswer = [this, ended](const std::string& body) {
        *ended = true;
        ProcessLoginInfo(body);
      };
      SendRequest(Post(DomainHelper::GetLoginUrl(requestContentType), *loginInfo), Login::Optional, onAnswer,
                  [ended](int, const std::string&) { *ended = true; });
      co_await WaitUntil([&] { return *ended; });
    }
    co_await WaitReal(kReloginPollSeconds);
  }
}

}  // namespace pan::sdk
