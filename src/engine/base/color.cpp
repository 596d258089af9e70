/*
 * Turns hexadecimal text into a Color; TryParse answers bad text with nullopt, which Parse turns
 * into an Error.
 */
#include "engine/base/color.h"

#include <charconv>

#include "engine/base/error.h"

namespace pan {

std::optional<Color> Color::TryParse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  uint32_t bits = 0;
  const char* last = text.data() + text.size();
  // Empty text and overlong runs of digits pass this test, and are refused by their length below.
  if (std::from_chars(text.data(), last, bits, 16).ptr != last) return std::nullopt;
  switch (text.size()) {
    // One digit per channel, so 15 is full: "f80" gives 1, 8/15 and 0.
    case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 0xf) / 15.f, (bits & 0xf) / 15.f};
    case 6: return Rgb(bits);
    case 8: return Rgb(bits >> 8, (bits & 0xff) / 255.f);
    default: return std::nullopt;
  }
}

Color Color::Parse(std::string_view text) {
  if (const auto color = TryParse(text)) return *color;
  throw Error("\"{}\" is not a colour", text);
}

}  // namespace pan
