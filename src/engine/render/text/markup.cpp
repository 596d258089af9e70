/*
 * Splits markup into plain text and a list of colour changes, each tied to a byte of that text.
 * `Parse` takes one tag, escape or byte at a time off the front, and `ColorAt` searches the list.
 */
#include "engine/render/text/markup.h"

#include <glib.h>

#include "engine/base/strings.h"
#include "engine/render/owned.h"

namespace pan {
namespace {

bool Take(std::string_view& text, std::string_view start) {
  if (!EqualsIgnoringCase(text.substr(0, start.size()), start)) return false;
  text.remove_prefix(start.size());
  return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
  std::string_view rest = text;
  if (!Take(rest, "<color=")) return std::nullopt;
  const size_t end = rest.find('>');
  const auto color = end == rest.npos ? std::nullopt : Color::TryParse(rest.substr(0, end));
  // `text` moves on only when the colour is valid; otherwise the tag stays and is copied as
  // ordinary text.
  if (color) text = rest.substr(end + 1);
  return color;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
  if (markup.empty()) return {};
  const Owned<char, g_free> valid(g_utf8_make_valid(markup.data(), static_cast<gssize>(markup.size())));
  RichText text;
  // The colours of the open tags, innermost last. The null at the bottom is the label's own and
  // stays even when there are too many closing tags.
  std::vector<std::optional<Color>> open{std::nullopt};
  for (std::string_view rest = valid.get(); !rest.empty();) {
    if (const auto color = TakeColorTag(rest)) {
      open.push_back(color);
      text.changes.push_back({text.plain.size(), color});
    } else if (Take(rest, "</color>")) {
      if (open.size() > 1) open.pop_back();
      text.changes.push_back({text.plain.size(), open.back()});
    } else if (Take(rest, "&lt;")) {
      text.plain += '<';
    } else if (Take(rest, "&amp;")) {
      text.plain += '&';
    } else {
      // Going by bytes is enough, as `<` and `&` do not occur inside a longer UTF-8 character.
      text.plain += rest.front();
      rest.remove_prefix(1);
    }
  }
  return text;
}

std::optional<Color> RichText::ColorAt(size_t byte) const {
  // The changes are in order because `plain` only grows. With changes at 1 and 2, byte 1 gets the
  // first; of several at one byte, the last counts.
  const auto next = std::ranges::upper_bound(changes, byte, {}, &ColorChange::start);
  return next == changes.begin() ? std::nullopt : std::prev(next)->color;
}

}  // namespace pan
