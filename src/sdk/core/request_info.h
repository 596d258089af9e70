#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pan {
struct HttpRequest;
}

namespace pan::sdk {

/// The status codes that error callbacks get, besides whatever else a server may answer.
namespace status {
/// The request went well or was never made, and the SDK itself refuses the outcome.
constexpr int kLocalFailure = 200;
constexpr int kUnauthorized = 401;
constexpr int kNotLoggedIn = 403;
constexpr int kInternalError = 500;
constexpr int kNoAnswer = 502;
constexpr int kOffline = 504;
constexpr int kMaintenance = 600;
}  // namespace status

inline const std::string kNotInit = "QBX is not Init";

using Callback = std::function<void()>;
using TextCallback = std::function<void(const std::string&)>;
using ErrorCallback = std::function<void(int statusCode, const std::string& error)>;

/// Callbacks are optional throughout the SDK.
template <class Function, class... Args>
void Notify(const Function& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

enum class Login { Optional, Required };

struct FormSection {
  std::string name;
  std::string data;
  /// Empty for a plain field.
  std::string fileName;
};

/// One request to the backend.
struct RequestInfo {
  explicit RequestInfo(std::string uri, std::string method = "GET") : uri(std::move(uri)), method(std::move(method)) {}

  void SetMessagePackContentType() { contentType = "application/x-msgpack"; }

  HttpRequest ToEngineWebRequest(const std::string& token) const;
  HttpRequest ToMultiPartRequest(const std::vector<FormSection>& formData, const std::string& token) const;

  std::string uri;
  std::string method;
  std::string bodyRaw;
  std::string contentType = "application/json";
};

}  // namespace pan::sdk
