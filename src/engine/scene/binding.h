/// How the members named in `FIELDS` are read from scene files and carried over to copies. A field can be a number,
/// flag, string or enumeration; any type with `static T Parse(std::string_view)`; a `Ref`, `Template` or `Event`; an
/// optional, vector, array or map of those; or a vector of records, which child elements fill.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace pan {

/// Where in a tree a value is being read, which settles what its references mean.
class BindContext {
 public:
  virtual Node& Here() const = 0;
  /// The nodes that "#Name", "#Row/Name" or "#Row/*" stands for. Throws when there is no such node.
  virtual std::vector<Node*> Resolve(std::string_view reference) const = 0;
  Node& ResolveOne(std::string_view reference) const;

 protected:
  // Protected and not virtual: a context is used through this base but cannot be deleted through
  // it.
  ~BindContext() = default;
};

/// Takes the objects of a tree to those of its copy, and leaves any other as it is.
class CopyMap {
 public:
  // Every object of the tree has to be added before fields are copied; a reference to one not yet
  // added would go on pointing into the original.
  void Add(const Object& from, Object& to) { copies[&from] = &to; }
  Object* operator()(Object* from) const;
  Template operator()(Template from) const;

 private:
  std::unordered_map<const Object*, Object*> copies;
};

struct FieldOps;
// One member of one record with its type erased. `value` points into the record, so a field is
// good only while the record stays where it is, and `ops` must be made for the member's real type.
struct Field {
  std::string_view name;
  void* value;
  const FieldOps* ops;
};
using FieldList = std::vector<Field>;

// The operations for one type of field. Either `parse` is set, or `record` and `append` are, never
// both.
struct FieldOps {
  void (*copy)(void* to, const void* from, const CopyMap& map);
  /// For a field that an attribute sets.
  void (*parse)(void* value, std::string_view text, const BindContext& context) = nullptr;
  /// For a vector of records: the record type, whose name is that of the elements; and adding one.
  const std::type_info* record = nullptr;
  FieldList (*append)(void* value) = nullptr;
};

void CopyFields(const FieldList& to, const FieldList& from, const CopyMap& map);

namespace binding {

// Declared early because its definition needs MakeField, which needs the bindings, whose copying
// of records in turn needs FieldsOf.
template <class T>
void ListFields(T& record, FieldList& list);

// The cast lets one lister serve both sides of a copy. Whoever passes a record that is really
// const must only read through the fields.
template <class T>
FieldList FieldsOf(const T& record) {
  FieldList list;
  ListFields(const_cast<T&>(record), list);
  return list;
}

/// Items are separated by "|" where there is one, otherwise by blanks.
std::vector<std::string> Items(std::string_view text);
bool ParseFlag(std::string_view text);
std::vector<HandlerCall> ParseCalls(std::string_view text, bool eventHasValue, const BindContext& context);
[[noreturn]] void Reject(std::string_view text, std::string_view expected);

// Any static `Parse` that accepts the text will do; what it returns is not checked here.
template <class T>
concept SelfParsing = requires(std::string_view text) {
  T::Parse(text);
};

/// A value that needs no context.
template <class T>
T ParsePlain(std::string_view text) {
  // The order of the cases matters: bool is arithmetic too, and would otherwise be read as a
  // number.
  if constexpr (std::is_same_v<T, bool>) {
    return ParseFlag(text);
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (const auto number = ParseNumber<T>(text)) return *number;
    Reject(text, std::is_integral_v<T> ? "a whole number" : "a number");
  } else if constexpr (NamedEnum<T>) {
    if (const auto value = ParseEnum<T>(text)) return *value;
    Reject(text, std::string("one of ") + ListEnum(T{}).names);
  } else if constexpr (std::is_enum_v<T>) {
    // An enumeration without listed names is written as its number, so "2" gives the enumerator of
    // value 2.
    return static_cast<T>(ParsePlain<int>(text));
  } else if constexpr (SelfParsing<T>) {
    return T::Parse(text);
  } else {
    static_assert(std::is_constructible_v<T, std::string_view>, "scene files cannot set a field of this type");
    return T(text);
  }
}

// The general case, for plain values and records. The specialisations below handle what holds
// references or other values, and call back into Binding for their elements.
template <class T>
struct Binding {
  static void Parse(T& value, std::string_view text, const BindContext&) { value = ParsePlain<T>(text); }
  static void Copy(T& to, const T& from, const CopyMap& map) {
    // Copying a record field by field redirects the references inside it, and leaves members that
    // are not in its `FIELDS` as they were in `to`. Anything else is simply assigned.
    if constexpr (Record<T> && !SelfParsing<T>) {
      CopyFields(FieldsOf(to), FieldsOf(from), map);
    } else {
      to = from;
    }
  }
};

template <class T>
struct Binding<Ref<T>> {
  static Ref<T> On(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node.Require<T>();
    }
  }
  static void Parse(Ref<T>& value, std::string_view text, const BindContext& context) {
    if constexpr (!std::is_same_v<T, Node>) {
      // "#^" asks for a component of the wanted type among the parents, so it has no meaning for a
      // reference to a plain node.
      if (text == "#^") {
        value = context.Here().GetInParents<T>();
        if (!value) Reject(text, "met by any node above");
        return;
      }
    }
    value = text == "none" ? nullptr : On(context.ResolveOne(text));
  }
  // The cast relies on the map pairing each object with one of the same type.
  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& map) { to = static_cast<T*>(map(from.Target())); }
};

template <>
struct Binding<Template> {
  static void Parse(Template& value, std::string_view text, const BindContext& context);
  static void Copy(Template& to, const Template& from, const CopyMap& map) { to = map(from); }
};

template <class... Args>
struct Binding<Event<Args...>> {
  static void Parse(Event<Args...>& value, std::string_view text, const BindContext& context) {
    value.calls = ParseCalls(text, Event<Args...>::kHasValue, context);
  }
  static void Copy(Event<Args...>& to, const Event<Args...>& from, const CopyMap& map) {
    // The handler and argument carry over unchanged, and only the target is led to the copied
    // tree. Listeners added in code are not copied.
    to.calls = from.calls;
    for (HandlerCall& call : to.calls) call.target = static_cast<Component*>(map(call.target.Target()));
  }
};

template <class T>
struct Binding<std::optional<T>> {
  static void Parse(std::optional<T>& value, std::string_view text, const BindContext& context) {
    // The optional is filled whatever the text says: "none" goes to the parser of T and does not
    // leave it empty.
    Binding<T>::Parse(value.emplace(), text, context);
  }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& map) {
    // Emptied first, so that T is copied into a fresh value and nothing of the old one remains.
    to.reset();
    if (from) Binding<T>::Copy(to.emplace(), *from, map);
  }
};

template <class T>
struct Binding<std::vector<T>> {
  static void Parse(std::vector<T>& list, std::string_view text, const BindContext& context) {
    list.clear();
    for (const std::string& item : Items(text)) {
      if constexpr (std::is_base_of_v<RefBase, T>) {
        if (item.ends_with('*')) {
          for (Node* node : context.Resolve(item)) list.push_back(Binding<T>::On(*node));
          continue;
        }
      } else if constexpr (std::is_same_v<T, Template>) {
        if (item.ends_with('*')) {
          for (Node* node : context.Resolve(item)) list.emplace_back(*node);
          continue;
        }
      }
      Binding<T>::Parse(list.emplace_back(), item, context);
    }
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& map) {
    // Elements that `to` already has are kept and copied over, not made anew.
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Binding<T>::Copy(to[i], from[i], map);
  }
};

template <class T, size_t kCount>
struct Binding<std::array<T, kCount>> {
  static void Parse(std::array<T, kCount>& array, std::string_view text, const BindContext& context) {
    // Read into a list first, so that a wrong count is rejected before the array is touched: "1 2
    // 3" for an array of four throws and changes nothing.
    std::vector<T> list;
    Binding<std::vector<T>>::Parse(list, text, context);
    if (list.size() != kCount) Reject(text, "a list of " + std::to_string(kCount));
    for (size_t i = 0; i < kCount; ++i) array[i] = list[i];
  }
  static void Copy(std::array<T, kCount>& to, const std::array<T, kCount>& from, const CopyMap& map) {
    for (size_t i = 0; i < kCount; ++i) Binding<T>::Copy(to[i], from[i], map);
  }
};

template <class Key, class T>
struct Binding<std::map<Key, T>> {
  static void Parse(std::map<Key, T>& table, std::string_view text, const BindContext& context) {
    table.clear();
    for (const std::string& item : Items(text)) {
      // Only the first "=" divides: "a=b=c" gives the key "a" and the value "b=c". A repeated key
      // is parsed into the same entry again.
      const size_t equals = item.find('=');
      if (equals == item.npos) Reject(item, "key=value");
      Binding<T>::Parse(table[ParsePlain<Key>(item.substr(0, equals))], item.substr(equals + 1), context);
    }
  }
  static void Copy(std::map<Key, T>& to, const std::map<Key, T>& from, const CopyMap& map) {
    to.clear();
    for (const auto& [key, value] : from) Binding<T>::Copy(to[key], value, map);
  }
};

// Records with a `Parse` of their own are left out, so a vector of those is read from an attribute
// and not from child elements.
template <class T>
concept RecordList = Record<typename T::value_type> && !SelfParsing<typename T::value_type>;

template <class T>
constexpr FieldOps MakeOps() {
  FieldOps ops{.copy = [](void* to, const void* from, const CopyMap& map) {
    Binding<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
  }};
  if constexpr (RecordList<T>) {
    ops.record = &typeid(typename T::value_type);
    // The fields returned point into the new last element. The next append can move the whole
    // vector, so they must be filled before it.
    ops.append = [](void* list) { return FieldsOf(static_cast<T*>(list)->emplace_back()); };
  } else {
    ops.parse = [](void* value, std::string_view text, const BindContext& context) {
      Binding<T>::Parse(*static_cast<T*>(value), text, context);
    };
  }
  return ops;
}

template <class T>
Field MakeField(std::string_view name, T& value) {
  // Static, so that there is one table for each type and the pointer kept in a Field stays valid.
  static constexpr FieldOps kOps = MakeOps<T>();
  return {name, &value, &kOps};
}

// The visitor handed to Reflect::Fields, which adds one Field to the list for each member it is
// called with.
struct FieldLister {
  template <class T>
  void operator()(std::string_view name, T& value) const {
    list.push_back(MakeField(name, value));
  }
  FieldList& list;
};

template <class T>
void ListFields(T& record, FieldList& list) {
  Reflect::Fields(record, FieldLister{list});
}

}  // namespace binding
}  // namespace pan
