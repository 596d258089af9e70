/*
 * Posts the game's records as JSON to its backend and keeps the login token those posts need.
 * Start logs in when no usable token is stored; StoreToken saves the one from the answer, and
 * PostRequest puts it into the Authorization header. Every answer ends in Conclude, which clears
 * the token on a 401, so that later posts are dropped until a login succeeds.
 */
#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "engine/net/http.h"
#include "engine/scene/registry.h"
#include "services/analytics/api_controller.h"

namespace pan {
namespace {

const StringPref kToken{"QBX_Token"};

constexpr const char* kLoginPath = "/api/auth/login";
constexpr const char* kUserEventPath = "/api/user/event";
constexpr const char* kEventLogPath = "/api/event/log";
constexpr double kTimeoutSeconds = 5;
constexpr int kOk = 200;
constexpr int kCreated = 201;
constexpr int kUnauthorized = 401;

// The token is the server's text and goes into a header, where a line break would start another.
bool FitsInHeader(std::string_view token) {
  // The parameter is unsigned because iscntrl is undefined for negative values, which a plain char
  // may hold.
  return std::ranges::none_of(token, [](unsigned char letter) { return std::iscntrl(letter); });
}

// The stored text is checked again on reading; one that doesn't fit counts as no token.
std::string CurrentToken() { return FitsInHeader(kToken.Get()) ? kToken.Get() : ""; }

void StoreToken(const std::string& answer) {
  const auto response = TryFromJson<LoginResponse>(answer);
  const bool usable = response && FitsInHeader(response->accessToken);
  kToken.Set(usable ? response->accessToken : "");
  // The parser's own message would quote the answer, token and all.
  if (!usable) Log::Warning("Game: the answer to the login is unreadable");
}

/// Without an address, failing is what requests are expected to do.
void ReportFailure(std::string_view line) {
  const bool expected = BackendSettings::Read().address.empty();
  Log::Write(expected ? Log::Level::Info : Log::Level::Warning, fmt::format("Game: {}", line));
}

void Conclude(const std::string& path, const HttpResponse& response, const APIController::TextCallback& onSuccess,
              const APIController::TextCallback& onError) {
  // Neither callback runs on a 401; clearing the token is the whole reaction.
  if (response.status == kUnauthorized) return kToken.Set("");
  if (response.status != kOk && response.status != kCreated) {
    ReportFailure(path);
    ReportFailure(response.error);
    if (onError) onError(response.error);
  } else if (onSuccess && !response.body.empty()) {
    onSuccess(response.body);
  } else if (onSuccess && onError) {
    // A success with an empty body is an error only for callers that gave both callbacks. The
    // tracking posts give none, so an empty answer is fine for them.
    onError("Game: Server error!");
  }
}

}  // namespace

REGISTER_COMPONENT(APIController, Component);

void APIController::Start() {
  if (!IsLoggedIn()) Login();
}

// A token that is empty or made of spaces alone is no login.
bool APIController::IsLoggedIn() const { return CurrentToken().find_first_not_of(' ') != std::string::npos; }

void APIController::Login() {
  if (retryCount <= 0) return;
  // Each attempt is paid for before it is sent, whatever its outcome; at 0 Login does nothing.
  --retryCount;
  // Forced, because there is no token yet and PostRequest would otherwise return at once.
  PostRequest(ToJson(LoginInfo()), kLoginPath, /*force=*/true, StoreToken, [](const std::string&) {
    kToken.Set("");
    ReportFailure("Fail to login");
  });
}

void APIController::LogLevelStart(const LevelTracking& levelTracking) {
  PostRequest(ToJson(levelTracking), kUserEventPath);
}

void APIController::LogFirstWin(const FirstWinTracking& firstWinTracking) {
  PostRequest(ToJson(firstWinTracking), kUserEventPath);
}

void APIController::LogMessage(const IapMessageLog& message) {
  // Made anew, since the purchase may have changed the paying class.
  PostRequest(ToJson(IapMessageLog(message.eventName, message.pName, message.pValue, message.amount)), kEventLogPath);
}

void APIController::PostRequest(std::string jsonRequest, const std::string& apiUrl, bool force,
                                TextCallback successCallback, TextCallback errorCallback) {
  // Records made while logged out are dropped, not queued.
  if (!force && !IsLoggedIn()) return;
  HttpRequest request{.method = "POST",
                      .url = BackendSettings::Read().address + apiUrl,
                      .headers = {{"Authorization", "Bearer " + CurrentToken()}, {"Content-Type", "application/json"}},
                      .body = std::move(jsonRequest),
                      .timeoutSeconds = kTimeoutSeconds};
  Http::Get().Send(*this, std::move(request),
                   [=](const HttpResponse& response) { Conclude(apiUrl, response, successCallback, errorCallback); });
}

}  // namespace pan
