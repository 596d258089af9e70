#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/fields.h"

namespace pan {

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right);

/// How much of the `spare` width goes before the text.
constexpr float AlignedOffset(TextAlign align, float spare) {
  if (align == TextAlign::Left) return 0;
  return align == TextAlign::Right ? spare : spare / 2;
}

/// How text looks. Lengths are canvas units.
struct TextStyle {
  /// An entry of art/text_styles.json. Throws when there is none of that name.
  static const TextStyle& Named(std::string_view name);

  float fontSize = 36;
  /// 400 is regular and 900 is black.
  int weight = 900;
  Color color;
  /// How far the outline reaches beyond the letters. It shrinks along with them.
  float outline = 0;
  Color outlineColor = Color::Rgb(0x4a2618);
  TextAlign align = TextAlign::Center;
  bool wrap = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace pan
