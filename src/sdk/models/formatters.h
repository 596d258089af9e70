/// The two encodings of the backend's records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/message_pack.h"
#include "engine/data/record.h"

namespace pan::sdk {

/// An empty body is no record.
template <class T>
struct JsonFormatter {
  static std::optional<T> Deserialize(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    return FromJson<T>(bytes);
  }
};

/// A record is an array of its fields, without their names. A short array leaves the last fields at their defaults,
/// and the surplus of a long one is ignored, so either side can add fields.
template <class T>
struct MessagePackFormatter {
  static std::string Serialize(const T& source) { return WriteMessagePack(Pack(source)); }

  static std::optional<T> Deserialize(std::string_view bytes) {
    const Value value = ParseMessagePack(bytes);
    if (value.IsNull()) return std::nullopt;
    T result;
    Unpack(value, result);
    return result;
  }

 private:
  template <class Part>
  static constexpr bool IsList() {
    return requires(Part list) { list.emplace_back(); };
  }

  template <class Part>
  static constexpr size_t PackedFields() {
    if constexpr (requires { Part::kPackedFields; }) return Part::kPackedFields;
    return SIZE_MAX;
  }

  template <class Part>
  static Value Pack(const Part& part) {
    Value list = Value::List();
    if constexpr (Record<Part>) {
      Reflect::Fields(part, [&](std::string_view, const auto& field) {
        if (list.Size() < PackedFields<Part>()) list.Push(Pack(field));
      });
    } else if constexpr (IsList<Part>()) {
      for (const auto& item : part) list.Push(Pack(item));
    } else {
      return ToValue(part);
    }
    return list;
  }

  template <class Part>
  static void Unpack(const Value& value, Part& part) {
    if (value.IsNull()) return;
    if constexpr (Record<Part>) {
      const size_t count = std::min(value.Items().size(), PackedFields<Part>());
      size_t next = 0;
      Reflect::Fields(part, [&](std::string_view, auto& field) {
        if (next < count) Unpack(value.At(next++), field);
      });
    } else if constexpr (IsList<Part>()) {
      for (const Value& item : value.Items()) Unpack(item, part.emplace_back());
    } else {
      FromValue(value, part);
    }
  }
};

}  // namespace pan::sdk
