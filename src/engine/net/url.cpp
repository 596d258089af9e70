/*
 * Encodes text and fields for web addresses and checks that an address is fit to request. The
 * functions keep no state, and the address check looks only at the text, without any lookup.
 */
#include "engine/net/url.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/strings.h"

namespace pan {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  // The cast keeps a byte above 0x7f from being formatted as a negative number: the two UTF-8
  // bytes of "é" become "%C3%A9".
  for (const char c : text) encoded += IsUnreserved(c) ? std::string{c} : fmt::format("%{:02X}", uint8_t(c));
  return encoded;
}

std::string UrlEncodeFields(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    // Each pair adds at least "=", so only the first goes without "&".
    if (!encoded.empty()) encoded += '&';
    encoded += UrlEncode(name) + '=' + UrlEncode(value);
  }
  return encoded;
}

bool IsWebAddress(std::string_view address) {
  constexpr std::string_view kSeparator = "://";
  const size_t separator = address.find(kSeparator);
  if (separator == std::string_view::npos) return false;
  const std::string_view scheme = address.substr(0, separator);
  const std::string_view rest = address.substr(separator + kSeparator.size());
  return (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) && !rest.empty() &&
         rest.find_first_of("/?#:") != 0 && std::ranges::none_of(rest, [](uint8_t c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace pan
