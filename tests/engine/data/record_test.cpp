/*
 * Exercises the conversion of C++ records to and from JSON and MessagePack, with Value as the form
 * in between. Save and its base Item list their fields with FIELDS and cover many kinds of field,
 * so most record tests need no other type. The remaining tests feed Value and the two parsers
 * directly, including input that must be refused.
 */
#include "engine/data/record.h"

#include "engine/data/message_pack.h"

namespace pan {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

enum class Tier { Bronze, Gold };
ENUM_NAMES(Tier, Bronze, Gold);

struct Item {
  int id = 7;
  std::string name = "spoon";
  FIELDS(id, name)
};

// BaseRecord makes the base's fields part of the record; they are written before its own, so id
// and name lead the JSON.
struct Save : Item {
  using BaseRecord = Item;
  int64_t time = 0;
  float price = 0;
  Tier tier = Tier::Bronze;
  std::vector<Item> items;
  std::vector<bool> flags;
  std::array<int, 2> pair{1, 2};
  std::optional<int> maybe;
  std::map<int, std::string> names;
  FIELDS(time, price, tier, items, flags, pair, maybe, names)
};

TEST(Record, RoundTripsExactlyAndInOrder) {
  // The time is above 2^53: near it, doubles are 128 apart, so a detour through double would lose
  // the final 1. The map's integer keys turn into strings, as JSON demands.
  const std::string json =
      R"({"id":1,"name":"a\"\n\u0001é","time":639079560000000001,"price":4.99,"tier":1,)"
      R"("items":[{"id":2,"name":""}],"flags":[true,false],"pair":[3,4],"maybe":5,"names":{"-3":"x"}})";
  const auto save = FromJson<Save>(json);
  EXPECT_EQ(save.price, 4.99f);
  EXPECT_EQ(ToJson(save), json);
  // Comparing the text again also catches a change of order or precision on the way through
  // MessagePack.
  EXPECT_EQ(ToJson(FromValue<Save>(ParseMessagePack(WriteMessagePack(ToValue(save))))), json);
}

TEST(Record, KeepsDefaultsAndIgnoresUnknownKeys) {
  // Null counts as absent, 3.0 as the integer 3, and enumeration names match in either case. The
  // empty item keeps id 7, and the short array replaces the first number and keeps the 2.
  const auto save = FromJson<Save>(R"({"name":null,"other":[1],"id":3.0,"tier":"gold","items":[{}],"pair":[9]})");
  EXPECT_EQ(save.name, "spoon");
  EXPECT_EQ(save.id, 3);
  EXPECT_EQ(save.tier, Tier::Gold);
  EXPECT_EQ(save.items.at(0).id, 7);
  EXPECT_THAT(save.pair, testing::ElementsAre(9, 2));
}

TEST(Record, RefusesWhatDoesNotFitAndSaysWhere) {
  // 2147483648 is one above the largest int, 1e30 is too large for int64_t and 1e39 for float. The
  // long run of brackets must meet a limit on nesting instead of using up the stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"items":[{},{"id":"x"}]})", "items: [1]: id: expected a number"},
      {R"({"id":2147483648})", "id: 2147483648 is out of range"},
      {R"({"time":1e30})", "out of range"},
      {R"({"price":1e39})", "out of range"},
      {"[]", "expected an object"},
      {"null", "no value"},
      {"", "line 1"},
      {"{\n\"id\":}", "line 2"},
      {std::string(100000, '['), "nested"},
  };
  for (const auto& [json, expected] : cases) {
    std::string problem;
    EXPECT_FALSE(TryFromJson<Save>(json, &problem));
    EXPECT_THAT(problem, HasSubstr(expected));
  }
}

TEST(Record, AFailedOverwriteChangesNothing) {
  Item item{1, "fork"};
  FromJsonOverwrite(R"({"id":2})", item);
  // The id would fit but the name does not, so the 3 must not stay behind in the item.
  EXPECT_THROW(FromJsonOverwrite(R"({"id":3,"name":4})", item), Error);
  EXPECT_EQ(ToJson(item), R"({"id":2,"name":"fork"})");
}

TEST(Json, WritesOnlyWhatItCanReadBack) {
  // The string holds bytes that are not valid UTF-8, which become U+FFFD. JSON has no NaN, so null
  // stands in, and 5.f must come back as a float and not as an integer.
  const Value odd = Value::List({"a\xff\xc0\x80\xed\xa0\x80\xe2\x82", NAN, std::numeric_limits<float>::max(), 5.f});
  const Value read = ParseJson(WriteJson(odd, JsonStyle::Indented));
  EXPECT_TRUE(read.At(0).AsString().starts_with("a\uFFFD"));
  EXPECT_TRUE(read.At(1).IsNull());
  EXPECT_EQ(read.At(2).AsFloat(), std::numeric_limits<float>::max());
  EXPECT_FALSE(read.At(3).IsInt());
}

TEST(MessagePack, UsesTheStandardBytes) {
  const Value value = Value::Map({{"a", Value::List({1, -1, true, nullptr, 1.5f, Value::Map()})}});
  const std::string bytes = "\x81\xa1\x61\x96\x01\xff\xc3\xc0\xca\x3f\xc0\x00\x00\x80"s;
  EXPECT_EQ(WriteMessagePack(value), bytes);
  EXPECT_TRUE(ParseMessagePack(bytes) == value);
}

TEST(MessagePack, RefusesHostileInput) {
  // Two of these announce a length of 0xffffffff with hardly any data behind it, which must end in
  // an error.
  for (const std::string& bytes : {""s, "\xc1"s, "\xdd\xff\xff\xff\xff\x01"s, "\xdb\xff\xff\xff\xff"s, "\x81\x90\x01"s,
                                   "\x82\xa1x\x01"s, std::string(100000, '\x91')}) {
    EXPECT_THROW(ParseMessagePack(bytes), Error);
  }
}

}  // namespace
}  // namespace pan
