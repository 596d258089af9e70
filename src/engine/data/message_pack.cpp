/*
 * Turns a `Value` tree into MessagePack bytes and back. Writing walks the tree recursively and
 * sends each node through the library's packer into a string. For reading, the library parses the
 * bytes and calls `Reader` for each item, which passes it to a `ValueBuilder` that assembles the
 * tree. The only state `Reader` keeps besides the builder is whether the next item is a map key.
 */
#include "engine/data/message_pack.h"

#define MSGPACK_NO_BOOST
#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "engine/base/error.h"
#include "engine/data/value_builder.h"

namespace pan {
namespace {

struct Output {
  std::string bytes;
  void write(const char* data, size_t size) { bytes.append(data, size); }
};

// The packer writes the length header and the body separately, so both have to get the same
// `size`.
void PackString(msgpack::packer<Output>& packer, const std::string& text) {
  const auto size = static_cast<uint32_t>(text.size());
  packer.pack_str(size).pack_str_body(text.data(), size);
}

void Pack(msgpack::packer<Output>& packer, const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null: packer.pack_nil(); break;
    case Value::Kind::Bool: value.AsBool() ? packer.pack_true() : packer.pack_false(); break;
    case Value::Kind::Int: packer.pack_int64(value.AsInt64()); break;
    case Value::Kind::Float: packer.pack_float(static_cast<float>(value.AsDouble())); break;
    case Value::Kind::Double: packer.pack_double(value.AsDouble()); break;
    case Value::Kind::String: PackString(packer, value.AsString()); break;
    case Value::Kind::List:
      packer.pack_array(static_cast<uint32_t>(value.Size()));
      for (const Value& item : value.Items()) Pack(packer, item);
      break;
    case Value::Kind::Map:
      packer.pack_map(static_cast<uint32_t>(value.Size()));
      for (const auto& [key, member] : value.Members()) {
        PackString(packer, key);
        Pack(packer, member);
      }
      break;
  }
}

/// The parser's event interface, whose names are the library's. Announced lengths are ignored: containers grow only
/// as their contents really arrive.
class Reader : public msgpack::null_visitor {
 public:
  ValueBuilder builder;

  bool visit_nil() { return Add({}); }
  bool visit_boolean(bool value) { return Add(value); }
  // Numbers from 2^63 up do not fit the signed integer of a `Value`, so they become doubles and
  // may lose their low digits.
  bool visit_positive_integer(uint64_t value) {
    return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool visit_negative_integer(int64_t value) { return Add(value); }
  bool visit_float32(float value) { return Add(value); }
  bool visit_float64(double value) { return Add(value); }
  bool visit_str(const char* data, uint32_t size) { return Add(std::string_view(data, size)); }
  bool visit_bin(const char* data, uint32_t size) { return visit_str(data, size); }
  // An extension becomes null rather than being dropped, so later items of a list keep their
  // index.
  bool visit_ext(const char*, uint32_t) { return Add({}); }
  bool start_array(uint32_t) { return Open(Value::List()); }
  bool start_map(uint32_t) { return Open(Value::Map()); }
  bool end_array() { return Close(); }
  bool end_map() { return Close(); }
  bool start_map_key() { return atKey = true; }

 private:
  // The exchange clears the flag, so the item after a key is taken as its value: the map {7: true}
  // gives `Key("7")` and then `Add(true)`. A key that is neither an integer nor a string, such as
  // null, throws in `AsString`.
  bool Add(Value value) {
    if (!std::exchange(atKey, false)) {
      builder.Add(std::move(value));
    } else {
      builder.Key(value.IsInt() ? std::to_string(value.AsInt64()) : value.AsString());
    }
    return true;
  }
  // A list or map as a key stops the parse, which `ParseMessagePack` reports as malformed input.
  bool Open(Value container) {
    if (atKey) return false;
    builder.Open(std::move(container));
    return true;
  }
  bool Close() {
    builder.Close();
    return true;
  }

  bool atKey = false;
};

}  // namespace

std::string WriteMessagePack(const Value& value) {
  Output output;
  msgpack::packer<Output> packer(output);
  Pack(packer, value);
  return std::move(output.bytes);
}

Value ParseMessagePack(std::string_view bytes) {
  Reader reader;
  if (!msgpack::parse(bytes.data(), bytes.size(), reader)) throw Error("malformed MessagePack");
  return reader.builder.Take();
}

}  // namespace pan
