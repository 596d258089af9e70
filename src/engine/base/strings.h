/// Small, locale-free helpers for text.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace pan {

std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

/// The runs of characters between blanks.
std::vector<std::string> Words(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// A class's name without its namespace, for messages.
std::string TypeName(const std::type_info& type);

/// The finite number that makes up all of `text`, blanks around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, problem] = std::from_chars(text.data(), last, value);
  if (problem != std::errc{} || end != last || !std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

}  // namespace pan
