/*
 * Renders a `Text` to markup or plain characters when asked. Plain content is escaped, while rich
 * content and the translation found for a key are patterns, whose placeholders are filled by
 * rendering the arguments in the same way, however deeply they nest.
 */
#include "engine/data/text.h"

#include "engine/base/log.h"
#include "engine/data/localization.h"
#include "engine/data/markup.h"

namespace pan {
namespace {

/// One pass, so that braces inside an argument stay as they are. So does a placeholder without an argument.
std::string Substitute(std::string_view pattern, const std::vector<Text>& arguments) {
  std::string result;
  while (!pattern.empty()) {
    // With two arguments, "{0} of {2}" has its first placeholder filled and keeps "{2}", which is
    // copied one character at a time.
    if (const std::optional<size_t> index = PlaceholderAt(pattern); index && *index < arguments.size()) {
      result += arguments[*index].Markup();
      pattern.remove_prefix(pattern.find('}') + 1);
    } else {
      result += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return result;
}

int ToByte(float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); }

}  // namespace

Text Text::Rich(std::string markup, std::vector<Text> arguments) {
  Text text(std::move(markup));
  text.kind = Kind::Rich;
  text.arguments = std::move(arguments);
  return text;
}

Text Text::Translated(std::string key, std::vector<Text> arguments) {
  Text text = Rich(std::move(key), std::move(arguments));
  text.kind = Kind::Key;
  return text;
}

Text Text::Parse(std::string_view source) {
  if (!source.starts_with('@')) return source;
  source.remove_prefix(1);
  // Only the first of the two signs is dropped: "@@home" gives the plain text "@home".
  if (source.starts_with('@')) return source;
  if (!Localization::Get().Has(source)) throw Error("unknown text key \"{}\"", source);
  return Tr(source);
}

// The text goes in as an argument and not as finished markup, so a translated one still follows
// the language. `{{0}}` leaves the formatting as `{0}`. Channels of 1, 0.5 and 0 give "#ff8000".
Text Text::Colored(Color color) const {
  return Rich(
      fmt::format("<color=#{:02x}{:02x}{:02x}>{{0}}</color>", ToByte(color.r), ToByte(color.g), ToByte(color.b)),
      {*this});
}

std::string Text::Markup() const {
  if (kind == Kind::Plain) return EscapeMarkup(content);
  const std::string* pattern = kind == Kind::Rich ? &content : Localization::Get().Lookup(content);
  if (pattern) return Substitute(*pattern, arguments);
  // The arguments are left out here, as there is no pattern to put them in.
  Log::Error("unknown text key \"{}\"", content);
  return EscapeMarkup(content);
}

std::string Text::Plain() const { return kind == Kind::Plain ? content : StripMarkup(Markup()); }

}  // namespace pan
