#include "shop/order_desk.h"

#include "engine/data/preferences.h"
#include "platform/store.h"
#include "support/player_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using OrderDeskTest = PlayerTest;

constexpr char kBundle[] = "com.ruvo.cooking.zentrova.bundle2";
constexpr int kRubies = 450;
const IntPref kBoughtMark{"test_bundle_bought"};
const StringPref kPreferenceMarks{"granted_orders"};

std::string Grant() {
  return ToJson(OrderGrant{.contents = {.rubies = kRubies}, .rules = {.boughtFlags = {kBoughtMark.Key()}}});
}

// A game killed after the store completed an order leaves it open; how much of its pay reached the disk depends on the
// moment. Each file that holds the order's mark already holds its pay, and must not get it twice.
TEST_F(OrderDeskTest, AnOrderStillOpenAtLaunchIsPaidOnceIntoEachFile) {
  struct Case {
    bool inSave, inPreferences;
  };
  int order = 100;
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "save " << c.inSave << ", preferences " << c.inPreferences);
    const std::string id = fmt::format("desktop-{}", ++order);
    const int rubies = Data().Ruby() + kRubies;
    kBoughtMark.Delete();
    if (c.inSave) {
      Data().AddRuby(kRubies);
      Data().GetGameData().grantedOrders.push_back(id);
    }
    if (c.inPreferences) {
      kBoughtMark.Set(1);
      kPreferenceMarks.Set(id);
    }
    Data().SaveNow();
    DataFolder::Get().Flush();
    ReplaceFile(options.data / "store_orders.json",
                ToJson(Value::Map({{"open", Value::List({ToValue(Order{id, kBundle, Grant()})})}})));

    Launch();
    EXPECT_EQ(Data().Ruby(), rubies);
    EXPECT_EQ(kBoughtMark.Get(), 1);
    driver->Wait(kOrderTaken);
    EXPECT_TRUE(Store::Get().OpenOrders().empty()) << "closed once the pay is on the disk";
    Kill();
    EXPECT_EQ(Data().Ruby(), rubies) << "not paid again";
    EXPECT_TRUE(Data().GetGameData().grantedOrders.empty()) << "no marks are kept for closed orders";
  }
}

TEST_F(OrderDeskTest, AnOrderThatSaysNothingPayableStaysOpenForALaterVersion) {
  TestLog log;
  const int rubies = Data().Ruby();
  Script::Get().store = StoreOutcome::Complete;
  Store::Get().Purchase(kBundle, "not a grant", {});
  driver->Wait(kOrderTaken);
  EXPECT_EQ(Store::Get().OpenOrders().size(), 1u);
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("says nothing that can be paid")));
}

}  // namespace
}  // namespace pan
