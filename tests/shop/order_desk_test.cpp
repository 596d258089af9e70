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
// Not the catalogue's price: what the order was sold at is what it counts.
constexpr float kPrice = 9.99f;
const IntPref kBoughtMark{"test_bundle_bought"};
const StringPref kPreferenceMarks{"granted_orders"};
const FloatPref kPreferenceTotal{"user_iap_value"};

std::string Grant() {
  return ToJson(
      OrderGrant{.contents = {.rubies = kRubies}, .rules = {.boughtFlags = {kBoughtMark.Key()}}, .price = kPrice});
}

// A game killed after the store completed an order leaves it open; how much of its pay reached the disk depends on the
// moment. Each file that holds the order's mark already holds its pay, and must not get it twice. The purchase totals
// end equal to what was paid, whichever of them held the order, and whichever file was begun afresh before it.
TEST_F(OrderDeskTest, AnOrderStillOpenAtLaunchIsPaidOnceIntoEachFile) {
  struct Case {
    bool inSave, inPreferences;
    /// What each file counted of the orders before this one: 0 for one begun afresh.
    float saveBefore = 0, preferencesBefore = 0;
  };
  int order = 100;
  for (const Case c : {Case{false, false}, Case{true, false, 4.99f, 4.99f}, Case{false, true}, Case{true, true},
                       Case{false, true, 4.99f, 4.99f}, Case{true, false, 0, 4.99f}, Case{false, true, 4.99f, 0},
                       Case{false, false, 4.99f, 0}}) {
    SCOPED_TRACE(testing::Message() << "save " << c.inSave << " after " << c.saveBefore << ", preferences "
                                    << c.inPreferences << " after " << c.preferencesBefore);
    const std::string id = fmt::format("desktop-{}", ++order);
    const int rubies = Data().Ruby() + kRubies;
    const float total = std::max(c.saveBefore, c.preferencesBefore) + kPrice;
    kBoughtMark.Delete();
    Data().GetGameData().userIapValue = c.saveBefore;
    kPreferenceTotal.Set(c.preferencesBefore);
    if (c.inSave) {
      Data().AddRuby(kRubies);
      Data().GetGameData().userIapValue += kPrice;
      Data().GetGameData().grantedOrders.push_back(id);
    }
    if (c.inPreferences) {
      kBoughtMark.Set(1);
      kPreferenceMarks.Set(id);
      kPreferenceTotal.Set(c.preferencesBefore + kPrice);
    }
    Data().SaveNow();
    DataFolder::Get().Flush();
    ReplaceFile(options.data / "store_orders.json",
                ToJson(Value::Map({{"open", Value::List({ToValue(Order{id, kBundle, Grant()})})}})));

    Launch();
    EXPECT_EQ(Data().Ruby(), rubies);
    EXPECT_EQ(kBoughtMark.Get(), 1);
    EXPECT_FLOAT_EQ(Data().gameData.userIapValue, total);
    EXPECT_FLOAT_EQ(kPreferenceTotal.Get(), total);
    driver->Wait(kOrderTaken);
    EXPECT_TRUE(Store::Get().OpenOrders().empty()) << "closed once the pay is on the disk";
    Kill();
    EXPECT_EQ(Data().Ruby(), rubies) << "not paid again";
    EXPECT_TRUE(Data().GetGameData().grantedOrders.empty()) << "no marks are kept for closed orders";
    EXPECT_FLOAT_EQ(Data().gameData.userIapValue, total) << "nor counted again";
    EXPECT_FLOAT_EQ(kPreferenceTotal.Get(), total);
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
