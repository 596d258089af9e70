/// The form of the save files: an MS-NRBF stream that holds one string.
#pragma once

#include <string>
#include <string_view>

namespace pan {

std::string EncodeStringFile(std::string_view text);

/// Throws when `bytes` is not such a stream. Whatever follows its end record is ignored.
std::string DecodeStringFile(std::string_view bytes);

}  // namespace pan
