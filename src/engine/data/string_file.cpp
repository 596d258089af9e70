/*
 * Wraps one string in a fixed header, a string record and an end record, and unwraps it again.
 * Decoding works on a view that shrinks from the front: `Expect` and `TakeLength` drop what they
 * read, so they have to run in the order in which encoding appends the parts.
 */
#include "engine/data/string_file.h"

#include <cstdint>

#include "engine/base/error.h"

namespace pan {
namespace {

using namespace std::string_view_literals;

// Each record is a type byte and little-endian 32-bit fields.
constexpr auto kHeaderRecord =
    "\x00"              // SerializationHeaderRecord
    "\x01\x00\x00\x00"  // root id
    "\xff\xff\xff\xff"  // header id
    "\x01\x00\x00\x00"  // major version
    "\x00\x00\x00\x00"sv;
// The id equals the root id in the header, which makes this string the root. The `sv` suffix keeps
// the zero bytes, at which a plain C string would end.
constexpr auto kStringRecord =
    "\x06"  // BinaryObjectString, and its id
    "\x01\x00\x00\x00"sv;
constexpr auto kEndRecord = "\x0b"sv;

// A length is written seven bits at a time, lowest first.
constexpr int kLengthBits = 7;
constexpr uint8_t kMoreFollows = 0x80;
constexpr int kLongestLength = 5;

void Expect(std::string_view& bytes, std::string_view record, const char* name) {
  if (!bytes.starts_with(record)) throw Error("the {} record is missing", name);
  bytes.remove_prefix(record.size());
}

// Five bytes give at most 35 bits, which the 64-bit result holds. Input that ends early, or a
// fifth byte that still has the flag set, leaves the loop and throws.
uint64_t TakeLength(std::string_view& bytes) {
  uint64_t length = 0;
  for (int place = 0; place < kLongestLength && !bytes.empty(); ++place) {
    const auto byte = static_cast<uint8_t>(bytes.front());
    bytes.remove_prefix(1);
    length |= static_cast<uint64_t>(byte & ~kMoreFollows) << (place * kLengthBits);
    if (!(byte & kMoreFollows)) return length;
  }
  throw Error("the string's length is malformed");
}

}  // namespace

std::string EncodeStringFile(std::string_view text) {
  std::string bytes = std::string(kHeaderRecord).append(kStringRecord);
  size_t length = text.size();
  // The cast keeps the low eight bits, seven of length and the flag: 300 is written as 0xAC 0x02
  // and read back as 44 + (2 << 7).
  for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  bytes.append(text).append(kEndRecord);
  return bytes;
}

std::string DecodeStringFile(std::string_view bytes) {
  Expect(bytes, kHeaderRecord, "header");
  Expect(bytes, kStringRecord, "string");
  const uint64_t length = TakeLength(bytes);
  // Checked first because `substr` throws `std::out_of_range`, and not `Error`, for a start beyond
  // the end.
  if (length > bytes.size()) throw Error("the string is cut short");
  std::string_view rest = bytes.substr(length);
  Expect(rest, kEndRecord, "end");
  return std::string(bytes.substr(0, length));
}

}  // namespace pan
