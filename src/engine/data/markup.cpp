/*
 * Splits markup into spans of text with one color each, and escapes or strips it. The Take helpers
 * consume what they recognize from the front of the view, and ParseMarkup calls them until nothing
 * is left. Placeholders are not touched by the parsing; PlaceholderAt recognizes them separately.
 */
#include "engine/data/markup.h"

#include "engine/base/strings.h"

namespace pan {
namespace {

bool Take(std::string_view& text, std::string_view prefix) {
  if (!EqualsIgnoringCase(text.substr(0, prefix.size()), prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
  // Works on a copy, so that a tag without '>' or with an unknown color stays in the text and is
  // shown literally.
  std::string_view rest = text;
  if (!Take(rest, "<color=")) return std::nullopt;
  const size_t end = rest.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<Color> color = Color::TryParse(rest.substr(0, end));
  if (color) text = rest.substr(end + 1);
  return color;
}

char TakeCharacter(std::string_view& text) {
  // Decoded once only: "&amp;lt;" yields '&' and then the plain characters "lt;".
  if (Take(text, "&lt;")) return '<';
  if (Take(text, "&amp;")) return '&';
  const char character = text.front();
  text.remove_prefix(1);
  return character;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view markup) {
  std::vector<TextSpan> spans;
  // The bottom entry means no color and is never popped, so back() is valid even after a surplus
  // closing tag.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!markup.empty()) {
    if (const auto color = TakeColorTag(markup)) {
      colors.push_back(color);
    } else if (Take(markup, "</color>")) {
      if (colors.size() > 1) colors.pop_back();
    } else {
      // Opens a span only when a character needs one, so none is empty and neighbors of equal
      // color merge.
      if (spans.empty() || spans.back().color != colors.back()) spans.push_back({.color = colors.back()});
      spans.back().text += TakeCharacter(markup);
    }
  }
  return spans;
}

// The ampersand goes first; otherwise "<" would end up as "&amp;lt;".
std::string EscapeMarkup(std::string_view plain) { return ReplaceAll(ReplaceAll(plain, "&", "&amp;"), "<", "&lt;"); }

std::string StripMarkup(std::string_view markup) {
  std::string plain;
  for (const TextSpan& span : ParseMarkup(markup)) plain += span.text;
  return plain;
}

std::optional<size_t> PlaceholderAt(std::string_view text) {
  // Exactly one character fits between the braces: "{3}" gives 3, while "{10}" is plain text.
  if (text.size() < 3 || text[0] != '{' || text[2] != '}') return std::nullopt;
  return ParseNumber<size_t>(text.substr(1, 1));
}

}  // namespace pan
