/// JSON text to and from `Value`. For records see record.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace pan {

enum class JsonStyle { Compact, Indented };

/// Throws an error that names the line and column.
Value ParseJson(std::string_view text);
std::optional<Value> TryParseJson(std::string_view text);

/// Always valid JSON: bytes that are not UTF-8 are replaced, and a number that is not finite is written as null.
std::string WriteJson(const Value& value, JsonStyle style = JsonStyle::Compact);

}  // namespace pan
