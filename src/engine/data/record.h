/// Records, which are types with a `FIELDS(...)` list, to and from `Value` and JSON.
///
/// A field may be a bool, a number, an enumeration (written as its number, read by name too), a string, a `Value`, an
/// optional, a vector, a std::array, a map with string or integer keys, another record, or any type with the members
/// `Value ToValue() const` and `void FromValue(const Value&)`. A record that extends another says
/// `using BaseRecord = Other;`, and the other's fields come first.
///
/// Reading ignores unknown keys, leaves a field alone when its key is missing or null, and throws an error that names
/// the field when a value is of the wrong kind or out of range.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/error.h"
#include "engine/base/fields.h"
#include "engine/data/json.h"
#include "engine/data/value.h"

namespace pan {

template <class T>
Value ToValue(const T& source);
template <class T>
void FromValue(const Value& value, T& target);

namespace record_detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Mapping = requires {
  typename T::mapped_type;
};
template <class T>
concept Growable = requires(T list) {
  list.clear();
};
template <class T>
concept Extending = requires {
  typename T::BaseRecord;
};
template <class T>
concept SelfWriting = requires(const T& source) {
  source.ToValue();
};
template <class T>
concept SelfReading = requires(T& target, const Value& value) {
  target.FromValue(value);
};

// The work that needs no type is done out of line, which keeps each record's instantiation small.
using ReadFunction = void (*)(const Value&, void*);
void ReadPart(const Value& value, std::string_view name, void* target, ReadFunction read);
void ReadItem(const Value& list, size_t index, void* target, ReadFunction read);
int64_t ReadInteger(const Value& value, int64_t min, int64_t max);
int64_t ReadIntegerKey(std::string_view key);

template <class T>
void ReadErased(const Value& value, void* target) {
  FromValue(value, *static_cast<T*>(target));
}

struct FieldWriter {
  Value& map;
  template <class Field>
  void operator()(std::string_view name, const Field& field) {
    map.Append(name, ToValue(field));
  }
};

struct FieldReader {
  const Value& map;
  template <class Field>
  void operator()(std::string_view name, Field& field) {
    if (const Value* member = map.Find(name)) ReadPart(*member, name, &field, &ReadErased<Field>);
  }
};

template <class T, class Visitor>
void VisitRecord(T& record, Visitor& visit) {
  if constexpr (Extending<T>) VisitRecord<typename T::BaseRecord>(record, visit);
  if constexpr (!Extending<T> || Reflect::HasOwnFields<T>()) Reflect::Fields(record, visit);
}

template <class T>
void ReadEnum(const Value& value, T& target) {
  if constexpr (NamedEnum<T>) {
    if (value.IsString()) {
      const std::optional<T> named = ParseEnum<T>(value.AsString());
      if (!named) throw Error("unknown name \"{}\"", value.AsString());
      target = *named;
      return;
    }
  }
  std::underlying_type_t<T> number{};
  FromValue(value, number);
  target = static_cast<T>(number);
}

template <class T>
void ReadMapping(const Value& value, T& target) {
  using Key = typename T::key_type;
  target.clear();
  for (const auto& [key, member] : value.Members()) {
    if constexpr (std::same_as<Key, std::string>) {
      ReadPart(member, key, &target[key], &ReadErased<typename T::mapped_type>);
    } else {
      ReadPart(member, key, &target[static_cast<Key>(ReadIntegerKey(key))], &ReadErased<typename T::mapped_type>);
    }
  }
}

template <class T>
void ReadSequence(const Value& value, T& target) {
  using Item = typename T::value_type;
  const size_t count = value.Items().size();
  if constexpr (Growable<T>) {
    target.clear();
    for (size_t i = 0; i < count; ++i) {
      Item item{};
      ReadItem(value, i, &item, &ReadErased<Item>);
      target.insert(target.end(), std::move(item));
    }
  } else {
    for (size_t i = 0; i < count && i < target.size(); ++i) ReadItem(value, i, &target[i], &ReadErased<Item>);
  }
}

}  // namespace record_detail

template <class T>
Value ToValue(const T& source) {
  using namespace record_detail;
  if constexpr (SelfWriting<T>) {
    return source.ToValue();
  } else if constexpr (Record<T>) {
    Value map = Value::Map();
    FieldWriter writer{map};
    VisitRecord(const_cast<T&>(source), writer);
    return map;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(source);
  } else if constexpr (Optional<T>) {
    return source ? ToValue(*source) : Value();
  } else if constexpr (std::is_convertible_v<T, Value>) {
    return source;
  } else if constexpr (Mapping<T>) {
    Value map = Value::Map();
    for (const auto& [key, member] : source) {
      if constexpr (std::same_as<typename T::key_type, std::string>) {
        map.Append(key, ToValue(member));
      } else {
        map.Append(std::to_string(static_cast<int64_t>(key)), ToValue(member));
      }
    }
    return map;
  } else {
    Value list = Value::List();
    for (const typename T::value_type& item : source) list.Push(ToValue(item));
    return list;
  }
}

/// Overwrites what `value` mentions. Lists and maps are replaced whole.
template <class T>
void FromValue(const Value& value, T& target) {
  using namespace record_detail;
  if constexpr (std::same_as<T, Value>) {
    target = value;
  } else if constexpr (Optional<T>) {
    if (value.IsNull()) return target.reset();
    FromValue(value, target ? *target : target.emplace());
  } else if (value.IsNull()) {
    return;
  } else if constexpr (SelfReading<T>) {
    target.FromValue(value);
  } else if constexpr (Record<T>) {
    value.Members();  // Throws unless it is a map.
    FieldReader reader{value};
    VisitRecord(target, reader);
  } else if constexpr (std::same_as<T, bool>) {
    target = value.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    target = static_cast<T>(ReadInteger(value, std::numeric_limits<T>::min(), kMax));
  } else if constexpr (std::same_as<T, float>) {
    target = value.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    target = value.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    target = value.AsString();
  } else if constexpr (std::is_enum_v<T>) {
    ReadEnum(value, target);
  } else if constexpr (Mapping<T>) {
    ReadMapping(value, target);
  } else {
    ReadSequence(value, target);
  }
}

/// A new `T`. A null value is no `T`, and throws.
template <class T>
T FromValue(const Value& value) {
  if (value.IsNull()) throw Error("there is no value");
  T result{};
  FromValue(value, result);
  return result;
}

template <class T>
std::string ToJson(const T& source, JsonStyle style = JsonStyle::Compact) {
  return WriteJson(ToValue(source), style);
}

template <class T>
T FromJson(std::string_view text) {
  return FromValue<T>(ParseJson(text));
}

/// Nothing when the text is malformed or does not fit `T`; `problem`, if given, then says why.
template <class T>
std::optional<T> TryFromJson(std::string_view text, std::string* problem = nullptr) {
  try {
    return FromJson<T>(text);
  } catch (const Error& error) {
    if (problem) *problem = error.what();
    return std::nullopt;
  }
}

/// Overwrites the fields that the text mentions. When it throws, `target` is as it was.
template <class T>
void FromJsonOverwrite(std::string_view text, T& target) {
  T changed = target;
  FromValue(ParseJson(text), changed);
  target = std::move(changed);
}

}  // namespace pan
