/// Which record travels in which encoding.
#pragma once

#include "sdk/core/request_info.h"
#include "sdk/core/utils.h"
#include "sdk/models/event_item.h"
#include "sdk/models/formatters.h"
#include "sdk/models/login.h"
#include "sdk/models/mail_box_item.h"

namespace pan::sdk {

/// The body of an answer that reports a failure.
struct ErrorMessage {
  std::string Message;
  FIELDS(Message)
};

/// Fills in a request's body: MessagePack for logins and event batches, JSON for the rest.
struct QBXRequestResolver {
  template <class T>
  static void Resolve(RequestInfo& request, const T& input) {
    if constexpr (std::same_as<T, LoginInfo> || std::same_as<T, std::vector<EventItem>>) {
      request.bodyRaw = MessagePackFormatter<T>::Serialize(input);
      request.SetMessagePackContentType();
    } else {
      request.bodyRaw = ToJson(input);
    }
  }
};

/// A "POST" whose body is `input`.
template <class T>
RequestInfo Post(std::string url, const T& input) {
  RequestInfo request(std::move(url), "POST");
  QBXRequestResolver::Resolve(request, input);
  return request;
}

/// An empty body is an empty mailbox.
struct MailBoxItemFormatter {
  static std::optional<std::vector<MailBoxItem>> Deserialize(std::string_view bytes) {
    return FromJson<std::vector<MailBoxItem>>(bytes.empty() ? "[]" : bytes);
  }
};

/// The formatter of each type of answer.
template <class T>
struct ResponseResolver : JsonFormatter<T> {};
template <>
struct ResponseResolver<LoginResponse> : MessagePackFormatter<LoginResponse> {};
template <>
struct ResponseResolver<std::vector<MailBoxItem>> : MailBoxItemFormatter {};

struct QBXSerializer {
  /// An answer that cannot be read is logged, and gives nothing.
  template <class T>
  static std::optional<T> Deserialize(std::string_view bytes) {
    try {
      return ResponseResolver<T>::Deserialize(bytes);
    } catch (const Error& error) {
      LogUtil::LogError("Failed to QBXSerializer Deserialize {} error: ${}", TypeName(typeid(T)), error.what());
      return std::nullopt;
    }
  }
};

}  // namespace pan::sdk
