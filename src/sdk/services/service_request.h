/// What the services have in common.
#pragma once

#include "sdk/core/qbx_behaviour.h"
#include "sdk/models/qbx_serializer.h"

namespace pan::sdk {

/// `api` on the role's server, with the arguments percent-encoded into its `{}`.
template <class... Args>
std::string Address(Role role, std::string_view api, const Args&... args) {
  return DomainHelper::FormatUrl(role, fmt::format(fmt::runtime(api), Utils::EscapeUrl(fmt::to_string(args))...));
}

/// Sends through the core. While the SDK is off it calls nothing.
inline void Send(RequestInfo request, Login login, TextCallback onSuccess = {}, ErrorCallback onError = {}) {
  if (const auto& core = QBXBehaviour::GetInstance()) {
    core->SendRequest(std::move(request), login, std::move(onSuccess), std::move(onError));
  }
}

/// Reports what `read` throws as the SDK's own refusal of the answer, not as status 500.
inline TextCallback RefusingLocally(TextCallback read, ErrorCallback onError) {
  return [read = std::move(read), onError = std::move(onError)](const std::string& body) {
    try {
      read(body);
    } catch (const std::exception& error) {
      Notify(onError, status::kLocalFailure, error.what());
    }
  };
}

/// For the endpoints that answer "1" when they did as asked.
inline TextCallback ExpectingOne(Callback onSuccess, ErrorCallback onError) {
  return [onSuccess = std::move(onSuccess), onError = std::move(onError)](const std::string& body) {
    body == "1" ? Notify(onSuccess) : Notify(onError, status::kLocalFailure, "");
  };
}

/// For callers who want an error's text without its status.
inline ErrorCallback TextOnly(TextCallback onError) {
  return [onError = std::move(onError)](int, const std::string& error) { Notify(onError, error); };
}

}  // namespace pan::sdk
