/*
 * Implements a variant that has a field for each form of content and a `kind` that says which one
 * counts. The `As...` accessors, `Items` and `Members` throw when the kind does not fit, while
 * `Find` and `operator[]` treat a wrong kind like a missing key. Maps are vectors of members in
 * the order they were added, searched one by one. A null value turns into a map or a list with its
 * first `Append` or `Push`.
 */
#include "engine/data/value.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"

namespace pan {
namespace {

const char* Describe(Value::Kind kind) {
  switch (kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Bool: return "true or false";
    case Value::Kind::String: return "a string";
    case Value::Kind::List: return "a list";
    case Value::Kind::Map: return "an object";
    default: return "a number";
  }
}

}  // namespace

Value::Value() = default;
Value::Value(Kind kind, int64_t integer) : kind(kind), integer(integer) {}
Value::Value(float number) : kind(Kind::Float), real(number) {}
Value::Value(double number) : kind(Kind::Double), real(number) {}
Value::Value(std::string text) : kind(Kind::String), text(std::move(text)) {}
Value::Value(std::string_view text) : kind(Kind::String), text(text) {}
Value::Value(const char* text) : kind(Kind::String), text(text) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
  // `integer` is compared for lists and maps as well, so they are all built with the same 0.
  Value list(Kind::List, 0);
  list.items = std::move(items);
  return list;
}

Value Value::Map() { return {Kind::Map, 0}; }

Value Value::Map(std::initializer_list<Member> members) {
  Value map = Map();
  // `Set` and not `Append`, so a key given twice keeps its first place and takes the last value.
  for (const Member& member : members) map.Set(member.key, member.value);
  return map;
}

void Value::Expect(Kind wanted) const {
  if (kind != wanted) throw Error("expected {}, found {}", Describe(wanted), Describe(kind));
}

bool Value::AsBool() const {
  Expect(Kind::Bool);
  return integer != 0;
}

int Value::AsInt() const {
  const int64_t number = AsInt64();
  if (!std::in_range<int>(number)) throw Error("{} is out of range", number);
  return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
  if (IsInt()) return integer;
  constexpr double kLimit = 0x1p63;
  const double number = AsDouble();
  // The negated comparison also refuses NaN. A double of 2^63 has to be refused because the cast
  // would be undefined. A fraction is cut toward zero, so -2.7 gives -2.
  if (!(std::abs(number) < kLimit)) throw Error("{} is out of range", number);
  return static_cast<int64_t>(number);
}

float Value::AsFloat() const {
  // The shortest decimal form of the largest float lies just above it.
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Halfway between the largest float and 2^128. A double between the largest float and this
  // limit, such as 3.4028235e38, is clamped to that float; infinity and NaN throw.
  constexpr double kRoundsToInfinity = 0x1.ffffffp127;
  const double number = AsDouble();
  if (!(std::abs(number) < kRoundsToInfinity)) throw Error("{} is out of range", number);
  return static_cast<float>(std::clamp(number, -kLargest, kLargest));
}

double Value::AsDouble() const {
  // `Expect` is sure to throw here, since the kind is no number; `Kind::Double` only makes the
  // message say "expected a number".
  if (!IsNumber()) Expect(Kind::Double);
  return IsInt() ? static_cast<double>(integer) : real;
}

const std::string& Value::AsString() const {
  Expect(Kind::String);
  return text;
}

const std::vector<Value>& Value::Items() const {
  Expect(Kind::List);
  return items;
}

const std::vector<Value::Member>& Value::Members() const {
  Expect(Kind::Map);
  return members;
}

// At most one of the two vectors is filled. Other kinds, strings included, give 0.
size_t Value::Size() const { return items.size() + members.size(); }

const Value* Value::Find(std::string_view key) const {
  // From the back, so that of a key repeated in the input the last one counts.
  const auto found = std::find_if(members.rbegin(), members.rend(), [&](const Member& m) { return m.key == key; });
  return found == members.rend() ? nullptr : &found->value;
}

const Value& Value::operator[](std::string_view key) const {
  // One shared null, so a chain such as `v["a"]["b"]` gives null when "a" is missing.
  static const Value kNull;
  const Value* found = Find(key);
  return found ? *found : kNull;
}

const Value& Value::At(size_t index) const {
  // `Items()` throws first when this is no list.
  if (index >= Items().size()) throw Error("no item {} in a list of {}", index, items.size());
  return items[index];
}

Value& Value::Set(std::string_view key, Value value) {
  // `Find` returns a const pointer, but the member belongs to this object, which is not const
  // here, so casting that away is allowed.
  if (const Value* found = Find(key)) return const_cast<Value&>(*found) = std::move(value);
  return Append(key, std::move(value));
}

// Does not look for the key, so a key can be repeated, and `Find` then returns the newest. The
// reference returned may dangle once another member is added.
Value& Value::Append(std::string_view key, Value value) {
  if (IsNull()) kind = Kind::Map;
  Expect(Kind::Map);
  members.push_back({std::string(key), std::move(value)});
  return members.back().value;
}

bool Value::Erase(std::string_view key) {
  // Every repeat of the key goes, or `Find` would bring up an earlier one.
  return std::erase_if(members, [&](const Member& member) { return member.key == key; }) > 0;
}

Value& Value::Push(Value item) {
  if (IsNull()) kind = Kind::List;
  Expect(Kind::List);
  return items.emplace_back(std::move(item));
}

bool Value::operator==(const Value& other) const {
  if (IsInt() && other.IsInt()) return integer == other.integer;
  if (IsNumber() && other.IsNumber()) {
    // With a float on either side both are rounded to float, so a Float 0.1 equals a Double 0.1,
    // although the two differ as doubles.
    if (kind == Kind::Float || other.kind == Kind::Float) {
      return static_cast<float>(AsDouble()) == static_cast<float>(other.AsDouble());
    }
    return AsDouble() == other.AsDouble();
  }
  const auto isInOther = [&](const Member& member) {
    const Value* counterpart = other.Find(member.key);
    return counterpart && *counterpart == member.value;
  };
  // Pairs of numbers were settled above, so `real` plays no part here. Items have to match in
  // order, while members are matched by key: {a, b} equals {b, a}.
  return kind == other.kind && integer == other.integer && text == other.text && items == other.items &&
         members.size() == other.members.size() && std::ranges::all_of(members, isInOther);
}

}  // namespace pan
