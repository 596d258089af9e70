#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pan {

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

/// "a=1&b=x%20y", for a query or a form's body.
std::string UrlEncodeFields(const std::vector<std::pair<std::string, std::string>>& fields);

/// Whether this is an http or https address with a host, and without blanks or control characters.
bool IsWebAddress(std::string_view address);

}  // namespace pan
