/// A record or component lists its fields once, and that list serves JSON, MessagePack and scene files.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/base/strings.h"

/// Inside a class: `FIELDS(id, itemName, cost)`. Names and order are those of the stored form. A derived class lists
/// only its own fields.
#define FIELDS(...)                                               \
  friend struct ::pan::Reflect;                                   \
  template <class Visitor>                                        \
  void VisitFields(Visitor& visit) {                              \
    ::pan::Reflect::VisitNamed(visit, #__VA_ARGS__, __VA_ARGS__); \
  }

/// After an enumeration, in its namespace: `ENUM_NAMES(Side, Left, Right);` lets files and logs use the names.
#define ENUM_NAMES(Enum, ...)                                      \
  [[maybe_unused]] constexpr auto ListEnum(Enum) {                 \
    using enum Enum;                                               \
    return ::pan::EnumList{#__VA_ARGS__, std::array{__VA_ARGS__}}; \
  }                                                                \
  static_assert(std::is_enum_v<Enum>)

namespace pan {

/// Takes the first name off a comma-separated list.
constexpr std::string_view PopName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(name.size());
  while (names.starts_with(',') || names.starts_with(' ')) names.remove_prefix(1);
  return name;
}

/// The one friend through which generic code reaches the lists of a class.
struct Reflect {
  template <class Visitor, class... Fields>
  static void VisitNamed(Visitor& visit, std::string_view names, Fields&... fields) {
    (visit(PopName(names), fields), ...);
  }

  struct AnyVisitor {
    void operator()(std::string_view, auto&&) {}
  };

  template <class T>
  static constexpr bool HasFields() {
    return requires { &T::template VisitFields<AnyVisitor>; };
  }
  /// Whether `T` has a list of its own, as opposed to one that it inherits.
  template <class T>
  static constexpr bool HasOwnFields() {
    if constexpr (HasFields<T>()) {
      return std::is_same_v<decltype(&T::template VisitFields<AnyVisitor>), void (T::*)(AnyVisitor&)>;
    }
    return false;
  }
  template <class T>
  static constexpr bool HasOwnHandlers() {
    if constexpr (requires { &T::template VisitHandlers<T, AnyVisitor>; }) {
      return std::is_same_v<decltype(&T::template VisitHandlers<T, AnyVisitor>), void (T::*)(AnyVisitor&)>;
    }
    return false;
  }

  /// Calls `visit(name, field)` for each listed field.
  template <class T, class Visitor>
  static void Fields(T& record, Visitor&& visit) {
    const_cast<std::remove_const_t<T>&>(record).VisitFields(visit);
  }
  /// Calls `visit(name, member function)` for each listed handler.
  template <class T, class Visitor>
  static void Handlers(T& component, Visitor&& visit) {
    component.template VisitHandlers<T>(visit);
  }
};

template <class T>
concept Record = Reflect::HasFields<T>();

template <class Enum, size_t kCount>
struct EnumList {
  const char* names;
  std::array<Enum, kCount> values;
};

template <class Enum>
concept NamedEnum = requires(Enum value) {
  ListEnum(value);
};

/// The name of `value`; empty when it has none.
template <NamedEnum Enum>
constexpr std::string_view EnumName(Enum value) {
  std::string_view names = ListEnum(value).names;
  for (const Enum candidate : ListEnum(value).values) {
    if (const std::string_view name = PopName(names); candidate == value) return name;
  }
  return {};
}

/// The value of that name, in any case.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const Enum candidate : ListEnum(Enum{}).values) {
    if (EqualsIgnoringCase(EnumName(candidate), name)) return candidate;
  }
  return std::nullopt;
}

}  // namespace pan
