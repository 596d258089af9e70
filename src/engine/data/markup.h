/// The markup of labels: `<color=#rrggbb>..</color>`, which nests, with `&lt;` and `&amp;` as the escapes. An unmatched
/// closing tag is swallowed, and anything else that is no tag or escape stands for itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace pan {

struct TextSpan {
  std::string text;
  /// Nothing for the label's own colour.
  std::optional<Color> color;
};

std::vector<TextSpan> ParseMarkup(std::string_view markup);
std::string EscapeMarkup(std::string_view plain);
std::string StripMarkup(std::string_view markup);

/// The number of the placeholder, "{0}" to "{9}", that `text` begins with.
std::optional<size_t> PlaceholderAt(std::string_view text);

}  // namespace pan
