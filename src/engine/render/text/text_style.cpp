/*
 * Loads the named text styles from a JSON file when one is first asked for, then serves every
 * later lookup from the same map. Each entry is read as a StoredStyle, whose colours are still
 * strings, and ToStyle turns it into a TextStyle.
 */
#include "engine/render/text/text_style.h"

#include "engine/base/assets.h"
#include "engine/data/record.h"

namespace pan {
namespace {

constexpr std::string_view kStylesFile = "art/text_styles.json";

struct StoredStyle {
  float fontSize = TextStyle().fontSize;
  int weight = TextStyle().weight;
  std::optional<std::string> color;
  float outline = 0;
  std::optional<std::string> outlineColor;
  TextAlign align = TextStyle().align;
  bool wrap = false;

  FIELDS(fontSize, weight, color, outline, outlineColor, align, wrap)
};

TextStyle ToStyle(const StoredStyle& stored) {
  TextStyle style{.fontSize = stored.fontSize,
                  .weight = stored.weight,
                  .outline = stored.outline,
                  .align = stored.align,
                  .wrap = stored.wrap};
  // A colour that the entry leaves out keeps the default of TextStyle.
  if (stored.color) style.color = Color::Parse(*stored.color);
  if (stored.outlineColor) style.outlineColor = Color::Parse(*stored.outlineColor);
  return style;
}

// The try covers the whole body, so an Error from parsing the JSON or a colour also names the
// file.
std::map<std::string, TextStyle, std::less<>> LoadStyles() try {
  std::map<std::string, TextStyle, std::less<>> styles;
  const std::string json = Assets::Read(kStylesFile).value_or("");
  for (const auto& [name, stored] : FromJson<std::map<std::string, StoredStyle>>(json)) styles[name] = ToStyle(stored);
  return styles;
} catch (const Error& error) {
  throw Error("{}: {}", kStylesFile, error.what());
}

}  // namespace

const TextStyle& TextStyle::Named(std::string_view name) {
  // Built once and never changed, so the returned references stay valid.
  static const auto kStyles = LoadStyles();
  const auto found = kStyles.find(name);
  if (found == kStyles.end()) throw Error("{} has no style \"{}\"", kStylesFile, name);
  return found->second;
}

}  // namespace pan
