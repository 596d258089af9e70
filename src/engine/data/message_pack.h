/// MessagePack to and from `Value`.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/value.h"

namespace pan {

std::string WriteMessagePack(const Value& value);

/// Reads the first value in `bytes`; throws when it is malformed. Binary data becomes a string, and so does an integer
/// key. No length in the input can make it reserve more than the input could hold.
Value ParseMessagePack(std::string_view bytes);

}  // namespace pan
