#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace pan {

/// Text with its markup taken out. The markup is `<color=#rrggbb>`...`</color>`, which nests, and the escapes `&lt;`
/// and `&amp;`; anything else stands for itself.
struct RichText {
  /// From this byte of `plain` on; no colour means the label's own.
  struct ColorChange {
    size_t start = 0;
    std::optional<Color> color;
  };

  static RichText Parse(std::string_view markup);

  std::optional<Color> ColorAt(size_t byte) const;

  /// Valid UTF-8, whatever the markup was.
  std::string plain;
  std::vector<ColorChange> changes;
};

}  // namespace pan
