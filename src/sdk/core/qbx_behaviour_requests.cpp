/// The pipeline that every request goes through.
#include "engine/net/fetch.h"
#include "sdk/core/qbx_behaviour.h"
#include "sdk/models/qbx_serializer.h"

namespace pan::sdk {
namespace {

constexpr double kReloginGapSeconds = 5;

}  // namespace

// Travels with the request from Transmit into the answer's callback, so that errors and the log
// can still name the address.
struct QBXBehaviour::Call {
  RequestInfo request;
  Login login;
  TextCallback onSuccess;
  ErrorCallback onError;
  /// A form upload words its failures differently, is silent about a 401 and knows nothing of maintenance.
  bool isForm = false;
};

void QBXBehaviour::SendRequest(RequestInfo request, Login login, TextCallback onSuccess, ErrorCallback onError) {
  // Built first, because the next line moves the request away. It carries the token held now, even
  // if a login replaces that before the answer comes.
  HttpRequest web = request.ToEngineWebRequest(qbxToken);
  Transmit({std::move(request), login, std::move(onSuccess), std::move(onError)}, std::move(web));
}

void QBXBehaviour::SendMultiPartFormData(const std::vector<FormSection>& formData, RequestInfo request, Login login,
                                         TextCallback onSuccess, ErrorCallback onError) {
  HttpRequest web = request.ToMultiPartRequest(formData, qbxToken);
  Call call{std::move(request), login, std::move(onSuccess), std::move(onError)};
  call.isForm = true;
  Transmit(std::move(call), std::move(web));
}

void QBXBehaviour::Transmit(Call call, HttpRequest request) {
  // Connectivity is tested before the login, so an offline call without a login gets 504, not 403.
  if (!Utils::IsNetworkEnabled()) return InvokeErrorCallback(call, status::kOffline, "Network is not available");
  if (call.login == Login::Required && !IsLoggedIn()) {
    return InvokeErrorCallback(call, status::kNotLoggedIn, call.isForm ? "Not Logged" : kNotInit);
  }
  request.timeoutSeconds = requestTimeOut;
  Http::Get().Send(*this, std::move(request),
                   [this, call = std::move(call)](const HttpResponse& response) { HandleAnswer(call, response); });
}

void QBXBehaviour::HandleAnswer(const Call& call, const HttpResponse& response) {
  LogRequestInfo(call.request, response.status);
  // A form without an answer passes on to HandleRefusal, which reports the response's own status
  // and error text instead of 502.
  if (!response.Answered() && !call.isForm) return InvokeErrorCallback(call, status::kNoAnswer, "Connection Error");
  if (!response.Ok()) return HandleRefusal(call, response);
  try {
    Notify(call.onSuccess, response.body);
  } catch (const std::exception& error) {
    InvokeErrorCallback(call, status::kInternalError, error.what());
    if (logRuntime) LogUtil::LogException(error);
  }
}

void QBXBehaviour::HandleRefusal(const Call& call, const HttpResponse& response) {
  const std::string message = TryFromJson<ErrorMessage>(response.body).value_or(ErrorMessage{}).Message;
  if (response.status == status::kUnauthorized) {
    if (!call.isForm) InvokeErrorCallback(call, response.status, "Unauthorized");
    // The error callback above still sees the old token. AttemptLogin then draws on what is left
    // of Init's allowance, and does nothing once that is spent.
    qbxToken.clear();
    AttemptLogin();
  } else if (response.status == status::kMaintenance && !call.isForm) {
    // Unlike a 401 this starts no login, so Transmit refuses calls that require one until a login
    // succeeds.
    qbxToken.clear();
    OnMaintain->Emit(message);
    InvokeErrorCallback(call, response.status, message);
  } else {
    // The server's message wins: a 404 whose body says "No such app" reports that, and one without
    // a message reports response.error.
    const std::string& error = message.empty() ? response.error : message;
    InvokeErrorCallback(call, response.status, error);
    LogUtil::LogError("{}", error);
  }
}

void QBXBehaviour::InvokeErrorCallback(const Call& call, int statusCode, const std::string& error) const {
  OnApiError->Emit(call.request.uri, statusCode, error);
  Guarded([&] { Notify(call.onError, statusCode, error); });
}

void QBXBehaviour::LogRequestInfo(const RequestInfo& request, int responseCode) const {
  if (logRuntime) LogUtil::Log("{}: {} send {} bytes", request.uri, responseCode, request.bodyRaw.size());
}

// The request is taken by value because it is still needed after the wait, when the caller's own
// may be gone. The response must stay valid until the routine ends.
Routine QBXBehaviour::SendRequestAsync(RequestInfo request, Login login, HttpResponse* response) {
  *response = {};
  if (!Utils::IsNetworkEnabled() || (login == Login::Required && !IsLoggedIn())) co_return;

  HttpRequest web = request.ToEngineWebRequest(qbxToken);
  web.timeoutSeconds = requestTimeOut;
  co_await Fetch(web, response);
  LogRequestInfo(request, response->status);

  if (response->status == status::kUnauthorized) {
    const double now = Time::Now(Clock::Real);
    // A burst of refusals asks for one token only: with 401s at 100, 103 and 106 s, the first
    // asks, the second falls inside the 5 s gap and the third asks again.
    if (loginTimestamp && now - *loginTimestamp <= kReloginGapSeconds) co_return;
    loginTimestamp = now;
    shouldRelogin = true;
  } else if (!response->Ok() && (response->Answered() || logRuntime)) {
    // A request that got no answer is logged only with logRuntime.
    LogUtil::LogError("{}", response->error);
  }
}

}  // namespace pan::sdk
