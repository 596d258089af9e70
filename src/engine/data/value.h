#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pan {

/// A tree of plain data on its way to or from JSON or MessagePack. Maps keep their keys in the order they were set,
/// integers are exact to 64 bits, and a 32-bit float stays one, so that 4.99f is written "4.99".
class Value {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Float, Double, String, List, Map };
  struct Member;

  Value();
  Value(std::nullptr_t) : Value() {}
  template <std::integral Number>
  Value(Number number) : Value(std::same_as<Number, bool> ? Kind::Bool : Kind::Int, static_cast<int64_t>(number)) {}
  Value(float number);
  Value(double number);
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  static Value List(std::vector<Value> items = {});
  /// `Value::Map({{"level", 3}, {"name", "Ann"}})`.
  static Value Map(std::initializer_list<Member> members);
  static Value Map();

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsInt() const { return kind == Kind::Int; }
  bool IsNumber() const { return kind == Kind::Int || kind == Kind::Float || kind == Kind::Double; }
  bool IsString() const { return kind == Kind::String; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  /// These throw when the value is of another kind. Any number in range serves as any other; fractions are cut off.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const std::vector<Value>& Items() const;
  const std::vector<Member>& Members() const;

  /// The number of items or members; 0 for anything else.
  size_t Size() const;

  /// Null when there is no such member, or this is no map.
  const Value* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// A null value when there is no such member, so look-ups can be chained.
  const Value& operator[](std::string_view key) const;
  const Value& At(size_t index) const;

  /// Adds or replaces a member and returns it. A null value becomes a map first.
  Value& Set(std::string_view key, Value value);
  /// `Set` without the search, for a key that is known to be new.
  Value& Append(std::string_view key, Value value);
  bool Erase(std::string_view key);
  /// Adds an item and returns it. A null value becomes a list first.
  Value& Push(Value item);

  /// Numbers compare by value, maps regardless of order.
  bool operator==(const Value& other) const;

 private:
  Value(Kind kind, int64_t integer);
  void Expect(Kind wanted) const;

  Kind kind = Kind::Null;
  union {
    int64_t integer = 0;
    double real;
  };
  std::string text;
  std::vector<Value> items;
  std::vector<Member> members;
};

struct Value::Member {
  std::string key;
  Value value;
};

/// Input that nests deeper than this is refused, so that it cannot exhaust the stack.
constexpr int kMaxValueDepth = 64;

}  // namespace pan
