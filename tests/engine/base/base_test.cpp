/*
 * Checks small pieces used across the engine: references that notice when their target dies,
 * signals, enumeration names, number parsing, transforms, sine and cosine in degrees, and asset
 * names. The tests share no fixture; the signal test reads logged errors through TestLog.
 */
#include <gmock/gmock.h>

#include "engine/base/assets.h"
#include "engine/base/fields.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::ElementsAre;

struct Thing : Object {
  int value = 7;
};

// The gap before 5 shows that a name is found by its value and not by its position in the list.
enum class Side { Left, Right = 5 };
ENUM_NAMES(Side, Left, Right);

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
  auto thing = std::make_unique<Thing>();
  const Ref<Thing> ref = thing.get();
  // Made from ref and not from the object, so both the change to the base type and the shared
  // knowledge of the target's end are tested.
  const Ref<Object> general = ref;
  EXPECT_EQ(general.As<Thing>()->value, 7);
  thing.reset();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(general == nullptr);
  EXPECT_THROW(ref->value = 1, Error);
}

TEST(Signal, SurvivesListenersThatThrowLeaveOrDie) {
  TestLog log;
  Signal<int> signal;
  Thing leaver;
  auto dead = std::make_unique<Thing>();
  std::vector<int> heard;
  // Runs first: it removes a later listener in the middle of the emission and then throws. The
  // emission must still reach the last listener, and the error goes to the log instead of to the
  // caller of Emit.
  signal.Connect([&](int) {
    signal.Disconnect(leaver);
    throw Error("boom");
  });
  signal.Connect(leaver, [&](int) { heard.push_back(-1); });
  signal.Connect(*dead, [&](int) { heard.push_back(-2); });
  signal.Connect([&](int value) { heard.push_back(value); });
  dead.reset();
  signal.Emit(3);
  EXPECT_THAT(heard, ElementsAre(3));
  EXPECT_THAT(log.errors, ElementsAre("boom"));
}

TEST(Fields, EnumerationsGoToAndFromTheirNames) {
  EXPECT_EQ(EnumName(Side::Right), "Right");
  EXPECT_EQ(ParseEnum<Side>("left"), Side::Left);
  EXPECT_EQ(ParseEnum<Side>("up"), std::nullopt);
}

TEST(Strings, OnlyWholeFiniteNumbersParse) {
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  // The last text is above 2,147,483,647, the largest int, and must be refused rather than wrapped
  // or clamped.
  for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
  for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseNumber<float>(text)) << text;
}

TEST(Transform, InverseUndoesIt) {
  const Transform transform = Transform::From({30, -4}, 40, {2, -0.5});
  EXPECT_LT(Distance(transform.Inverse().Apply(transform.Apply({5, 9})), {5, 9}), 1e-4);
}

TEST(SinCos, WithinALastPlaceOfTheStandardFunctions) {
  for (const float degrees : {0.f, 1e-3f, 30.f, 44.99f, 45.f, 89.f, 90.f, 135.f, 180.f, 200.5f, 315.f, 719.f, -30.f,
                              -90.f, -250.f, 1e4f, 1e7f}) {
    // The angle is rounded to float before the sine is taken, and the function is held to that
    // rounded angle. At 1e7 degrees, about 174,533 radians, neighbouring floats are 1/64 apart,
    // far more than the tolerance of 6e-8.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const SinCos got = SinCosOfDegrees(degrees);
    EXPECT_NEAR(got.sin, std::sin(double{radians}), 6e-8) << degrees;
    EXPECT_NEAR(got.cos, std::cos(double{radians}), 6e-8) << degrees;
  }
  EXPECT_TRUE(std::isnan(SinCosOfDegrees(NAN).sin));
  EXPECT_TRUE(std::isnan(SinCosOfDegrees(INFINITY).cos));
}

TEST(Assets, NamesCannotLeaveTheAssetFolder) {
  EXPECT_FALSE(Assets::Read("/etc/passwd"));
  EXPECT_FALSE(Assets::Read("../../bin/panmelody-tests"));
}

}  // namespace
}  // namespace pan
