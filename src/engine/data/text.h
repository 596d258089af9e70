#pragma once

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"

namespace pan {

/// What a label shows. A translated text is looked up each time it is asked for, so labels follow a change of
/// language. A plain string is never taken as markup, wherever it came from.
class Text {
 public:
  Text() = default;
  Text(std::string plain) : content(std::move(plain)) {}
  Text(std::string_view plain) : content(plain) {}
  Text(const char* plain) : content(plain) {}
  template <class Number>
  requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool> && !std::same_as<Number, char>)
      Text(Number number)
      : content(fmt::to_string(number)) {}

  /// Our own markup (see markup.h), in which `{0}`, `{1}`... stand for the arguments.
  static Text Rich(std::string markup, std::vector<Text> arguments = {});
  /// Usually written `Tr(key, arguments...)`.
  static Text Translated(std::string key, std::vector<Text> arguments = {});
  /// From a scene file: "@key", or plain text ("@@" for a leading "@"). Throws on an unknown key.
  static Text Parse(std::string_view source);

  Text Colored(Color color) const;

  /// In the current language. An unknown key is logged as an error and shown as it is.
  std::string Markup() const;
  std::string Plain() const;

  bool IsEmpty() const { return kind != Kind::Key && content.empty(); }
  bool operator==(const Text&) const = default;
  friend Text operator+(Text left, Text right) { return Rich("{0}{1}", {std::move(left), std::move(right)}); }

 private:
  enum class Kind { Plain, Rich, Key };

  Kind kind = Kind::Plain;
  std::string content;
  std::vector<Text> arguments;
};

/// The translation of `key`, with numbers, strings or other texts for its `{0}`, `{1}`...
template <class... Arguments>
Text Tr(std::string_view key, Arguments&&... arguments) {
  return Text::Translated(std::string(key), {Text(std::forward<Arguments>(arguments))...});
}

}  // namespace pan
