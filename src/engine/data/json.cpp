/*
 * Converts JSON text to a Value and back. For reading, the nlohmann parser reports each element to
 * Reader, which passes it on to a ValueBuilder, and ParseJson takes the finished value from there.
 * For writing, Writer walks the Value recursively and appends to a single string. Both directions
 * use SequenceLength to tell well-formed UTF-8 from stray bytes, in quoted error messages and in
 * written strings.
 */
#include "engine/data/json.h"

#include <nlohmann/json.hpp>

#include <bit>

#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/data/value_builder.h"

namespace pan {
namespace {

size_t SequenceLength(std::string_view text);

/// The text with each byte that is not part of well-formed UTF-8 written as \xNN, for a message that quotes a file.
std::string Readable(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    // SequenceLength gives 0 for ASCII too, so ASCII is sorted out first and 0 here means a
    // malformed byte.
    const size_t length = static_cast<uint8_t>(text.front()) < 0x80 ? 1 : SequenceLength(text);
    if (length == 0) {
      out += fmt::format("\\x{:02x}", static_cast<uint8_t>(text.front()));
      // Skips only the bad byte, as the next one may start a valid sequence.
      text.remove_prefix(1);
    } else {
      out += text.substr(0, length);
      text.remove_prefix(length);
    }
  }
  return out;
}

/// The parser's event interface, whose names are the library's.
class Reader final : public nlohmann::json::json_sax_t {
 public:
  ValueBuilder builder;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // The parser sends non-negative integers here, even small ones. Those above the int64_t range,
    // from 9223372036854775808 on, become doubles and may lose their last digits.
    return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  // JSON text has no binary values; returning false would stop the parser.
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Value::Map()); }
  bool start_array(size_t) override { return Open(Value::List()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    builder.Key(std::move(name));
    return true;
  }
  // Throws instead of returning false, so that the parser's message reaches the caller of
  // ParseJson.
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& problem) override {
    constexpr size_t kLongestMessage = 200;  // It quotes the input.
    const std::string_view message = problem.what();
    // Drops the library's bracketed error id. Without a ']', npos + 1 wraps to 0 and the whole
    // message stays. The cut may split a character, whose leftover bytes Readable then writes as
    // \xNN.
    throw Error("{}", Readable(Trim(message.substr(message.find(']') + 1, kLongestMessage))));
  }

 private:
  bool Add(Value value) {
    builder.Add(std::move(value));
    return true;
  }
  bool Open(Value container) {
    builder.Open(std::move(container));
    return true;
  }
  bool Close() {
    builder.Close();
    return true;
  }
};

/// The length of the well-formed multi-byte UTF-8 sequence that `text` begins with, or 0.
size_t SequenceLength(std::string_view text) {
  // The text must not be empty. Example: E2 82 AC has three leading one bits, so its length is 3;
  // the lead contributes 2, and the followers make that 0x82 and then 0x20AC, the euro sign.
  const auto lead = static_cast<uint8_t>(text.front());
  const size_t length = std::countl_one(lead);
  // One leading one bit marks a follower byte, which cannot begin a sequence.
  if (length < 2 || length > 4 || text.size() < length) return 0;
  uint32_t code = lead & (0x7f >> length);
  for (const char follower : text.substr(1, length - 1)) {
    if ((follower & 0xc0) != 0x80) return 0;
    code = code << 6 | (follower & 0x3f);
  }
  // Indexed by length, to reject overlong forms: C0 AF decodes to 0x2F, which is below 0x80 and
  // belongs in one byte.
  constexpr uint32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code >= kSmallestOfLength[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

/// Written here because the library would widen a 32-bit float, and print 4.99f as 4.989999771118164.
class Writer {
 public:
  explicit Writer(JsonStyle style) : indented(style == JsonStyle::Indented) {}

  void Write(const Value& value) {
    switch (value.GetKind()) {
      case Value::Kind::Null: out += "null"; break;
      case Value::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
      case Value::Kind::Int: out += std::to_string(value.AsInt64()); break;
      // Narrowed back to float so that WriteReal picks the shortest digits for a float, not for a
      // double.
      case Value::Kind::Float: WriteReal(static_cast<float>(value.AsDouble())); break;
      case Value::Kind::Double: WriteReal(value.AsDouble()); break;
      case Value::Kind::String: WriteString(value.AsString()); break;
      case Value::Kind::List: WriteAll('[', value.Items(), ']'); break;
      case Value::Kind::Map: WriteAll('{', value.Members(), '}'); break;
    }
  }

  std::string out;

 private:
  // WriteAll calls Write for each part: list items reach the public overload, map members this
  // one.
  void Write(const Value::Member& member) {
    WriteString(member.key);
    out += indented ? ": " : ":";
    Write(member.value);
  }

  template <class Parts>
  void WriteAll(char opening, const Parts& parts, char closing) {
    out += opening;
    ++depth;
    for (const auto& part : parts) {
      // Compares addresses to find the first part, so the loop must go by reference.
      if (&part != &parts.front()) out += ',';
      BreakLine();
      Write(part);
    }
    --depth;
    // Comes after the depth is lowered, so the closing bracket lines up with the line that opened
    // it. An empty container stays "[]" or "{}" even when indented.
    if (!parts.empty()) BreakLine();
    out += closing;
  }

  void BreakLine() {
    if (indented) out.append("\n").append(2 * depth, ' ');
  }

  template <class Real>
  void WriteReal(Real number) {
    const std::string digits = std::isfinite(number) ? fmt::to_string(number) : "null";
    out += digits;
    // A whole number such as 4 becomes "4.0", so that it is read back as a real and not as an
    // integer. "null", "4.99" and "1e+20" contain other characters and stay as they are.
    if (digits.find_first_not_of("-0123456789") == std::string::npos) out += ".0";
  }

  void WriteString(std::string_view text) {
    out += '"';
    while (!text.empty()) text.remove_prefix(WriteCharacter(text));
    out += '"';
  }

  /// Returns the number of bytes it took.
  size_t WriteCharacter(std::string_view text) {
    // The two strings pair up by position: a line feed is at index 4 of the first, and 'n' at
    // index 4 of the second.
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscaped = "\"\\bfnrt";
    const auto byte = static_cast<uint8_t>(text.front());
    if (byte >= 0x80) {
      const size_t length = SequenceLength(text);
      out += length ? text.substr(0, length) : "\uFFFD";
      // At least 1, or WriteString would loop forever on a malformed byte. Each such byte gets its
      // own replacement character.
      return std::max<size_t>(length, 1);
    }
    if (byte >= ' ' && byte != '"' && byte != '\\') {
      out += text.front();
    } else if (const size_t special = kSpecial.find(text.front()); special != std::string_view::npos) {
      out += {'\\', kEscaped[special]};
    } else {
      out += fmt::format("\\u{:04x}", byte);
    }
    return 1;
  }

  bool indented;
  size_t depth = 0;
};

}  // namespace

Value ParseJson(std::string_view text) {
  Reader reader;
  // Syntax errors have already thrown from parse_error; this covers a parser that stops without
  // one.
  if (!nlohmann::json::sax_parse(text, &reader)) throw Error("not JSON");
  return reader.builder.Take();
}

std::optional<Value> TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string WriteJson(const Value& value, JsonStyle style) {
  Writer writer(style);
  writer.Write(value);
  return std::move(writer.out);
}

}  // namespace pan
