/*
 * Turns a RequestInfo into the engine's request, either with its raw body or as a multipart form.
 * Both ways start from Authorized, which sets the size limit and the login header, and then add
 * their own headers and body.
 */
#include "sdk/core/request_info.h"

#include "engine/net/http.h"
#include "engine/net/url.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

constexpr size_t kLongestAnswer = 2 << 20;

HttpRequest Authorized(const std::string& method, const std::string& uri, const std::string& token) {
  HttpRequest request{.method = method, .url = uri, .maxBytes = kLongestAnswer};
  // Without a token, as before the first login, the header is left out rather than sent empty.
  if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
  return request;
}

// A boundary found inside the data would end a section early. If some section holds
// form-boundary-0, form-boundary-1 is tried, and so on.
std::string BoundaryFor(const std::vector<FormSection>& formData) {
  for (int number = 0;; ++number) {
    std::string boundary = fmt::format("form-boundary-{}", number);
    const auto holdsIt = [&](const FormSection& section) { return section.data.find(boundary) != std::string::npos; };
    if (std::ranges::none_of(formData, holdsIt)) return boundary;
  }
}

}  // namespace

HttpRequest RequestInfo::ToEngineWebRequest(const std::string& token) const {
  HttpRequest request = Authorized(method, uri, token);
  request.headers.emplace_back("Content-Type", contentType);
  request.headers.emplace_back("PackageName", Utils::GetPackageName());
  request.body = bodyRaw;
  return request;
}

HttpRequest RequestInfo::ToMultiPartRequest(const std::vector<FormSection>& formData, const std::string& token) const {
  const std::string boundary = BoundaryFor(formData);
  // A form goes out as POST, whatever method the RequestInfo names.
  HttpRequest request = Authorized("POST", uri, token);
  request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
  for (const auto& [name, data, fileName] : formData) {
    // Encoding the name keeps quotes and line breaks in it from ending the header early.
    request.body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, UrlEncode(name));
    if (!fileName.empty()) request.body += fmt::format("; filename=\"{}\"", UrlEncode(fileName));
    request.body += fmt::format("\r\n\r\n{}\r\n", data);
  }
  request.body += fmt::format("--{}--\r\n", boundary);
  return request;
}

}  // namespace pan::sdk
