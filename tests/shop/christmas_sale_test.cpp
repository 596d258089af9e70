/*
 * Tests the December sale from its date check up to purchases in the panel. The clock is moved
 * from March into December, the map is shown so that the sale button appears, and the scripted
 * store answers each order with the outcome set beforehand. Grants are read from the player's
 * data, in one test after a kill to show that they were saved, in another against the product
 * catalogue.
 */
#include "shop/christmas/christmas_sale.h"

#include "core/content/item_ids.h"
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "engine/time/date_time.h"
#include "platform/purchase_button.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "support/calls.h"
#include "support/home_test.h"

namespace pan {
namespace {

constexpr char kSack[] = "com.ruvo.cooking.zentrova.christmas2";
// From the lab's first of March to the tenth of December.
constexpr double kToDecember = 284 * kSecondsPerDay;

TEST(ChristmasSaleSeason, AllOfDecemberAndNoMore) {
  struct Case {
    DateTime local;
    bool open;
  };
  // The season is exact to the second in local time: 23:59:59 on 30 November is outside, midnight
  // one second later is inside.
  for (const Case& c : {Case{{2026, 11, 30, 23, 59, 59}, false}, Case{{2026, 12, 1}, true},
                        Case{{2026, 12, 31, 23, 59, 59}, true}, Case{{2027, 1, 1}, false}}) {
    EXPECT_EQ(christmas_sale::IsSeason(c.local), c.open) << c.local.Month() << "/" << c.local.Day();
  }
}

class ChristmasSaleTest : public HomeTest {
 protected:
  void OpenSale() {
    // The clock moves before the map is shown, so that the menu starts in December. The 284 days
    // are 275 up to the first of December and nine more.
    driver->Skip(kToDecember);
    ShowMapAfter({1, 5});
    Tap("ChristmasSaleButton");
    ASSERT_TRUE(driver->Sees("ChristmasSalePanel"));
  }
};

TEST_F(ChristmasSaleTest, TheButtonShowsInDecemberOnly) {
  ShowMapAfter({1, 5});
  EXPECT_FALSE(driver->Sees("ChristmasSaleButton")) << "in March";
  OpenSale();
  Back();
  ExpectFreeMap();
}

TEST_F(ChristmasSaleTest, ARowPaysOnceFromItsCompletedOrderAndStaysInItsOpenPanel) {
  OpenSale();
  const int rubies = Data().Ruby();
  for (const StoreOutcome outcome : {StoreOutcome::Cancel, StoreOutcome::Fail}) {
    // An order that is cancelled or fails grants nothing, counts nothing and leaves the row on
    // sale for the next attempt.
    Script::Get().store = outcome;
    Tap("Sack/Buy");
    EXPECT_EQ(Data().Ruby(), rubies);
  }
  EXPECT_EQ(IntPref("chris_bought_count").Get(), 0);

  Script::Get().store = StoreOutcome::Complete;
  Calls("analytics");
  driver->TapWhenReady("Sack/Buy", 5);
  // This tap follows the first at once, with no wait for the order to settle. The 600 rubies and
  // the count of 1 below show that it bought nothing more.
  driver->Tap("Sack/Buy");
  driver->Wait(kSettled);
  EXPECT_FALSE(driver->CanTap("Sack/Buy")) << "off for the row's lifetime";
  EXPECT_TRUE(driver->CanTap("Stocking/Buy")) << "the other rows still sell";
  EXPECT_TRUE(driver->Sees("ChristmasSalePanel")) << "stays open";
  EXPECT_THAT(Calls("analytics", "name"), testing::Contains("inapp_event_halloween"));
  driver->Wait(1.5);
  EXPECT_FALSE(driver->Sees("ShopFlyingGift")) << "every flight ends on its icon";
  Kill();

  // Read after the kill, so these values come from what the purchase had saved.
  EXPECT_EQ(Data().Ruby(), rubies + 600);
  for (const int item : ItemId::kBoosters) {
    EXPECT_EQ(Data().GetItemQuantity(item), 4) << item;
  }
  // The pack's time is given in minutes and the game keeps seconds: 180 minutes are stored as
  // 10800.
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, 180 * kSecondsPerMinute);
  EXPECT_EQ(IntPref(christmas_sale::BoughtKey(kSack)).Get(), 1);
  EXPECT_EQ(IntPref("chris_bought_count").Get(), 1);
  EXPECT_FLOAT_EQ(Data().gameData.userIapValue, 9.99f);
}

TEST_F(ChristmasSaleTest, EachRowSellsWhatTheCatalogueListsForItsProduct) {
  OpenSale();
  Script::Get().store = StoreOutcome::Complete;
  for (const auto& [row, product] :
       {std::pair{"Stocking", "christmas1"}, {"Sack", "christmas2"}, {"Present", "christmas3"}}) {
    // The expected amounts come from the catalogue, so a row tied to another row's product would
    // fail here.
    const Pack pack = *IAPPackHelper::Catalogue().GetPackById(std::string("com.ruvo.cooking.zentrova.") + product);
    const int rubies = Data().Ruby();
    // Holds seconds in spite of its name; the pack's minutes are converted before the comparison
    // below.
    const int minutes = Data().gameData.unlimitedEnergyTime;
    std::vector<int> owned;
    // Filled in the order of itemIds, so that owned[i] is the earlier quantity of the item that
    // itemAmounts[i] adds to.
    for (const int item : pack.itemIds) owned.push_back(Data().GetItemQuantity(item));
    Tap(std::string(row) + "/Buy");
    EXPECT_EQ(Data().Ruby(), rubies + pack.rubyAmount) << row;
    // The unlimited time runs down while the store answers.
    EXPECT_NEAR(Data().gameData.unlimitedEnergyTime - minutes, pack.unlimitedEnergyTime * kSecondsPerMinute, 2) << row;
    for (size_t i = 0; i < pack.itemIds.size(); ++i) {
      EXPECT_EQ(Data().GetItemQuantity(pack.itemIds[i]), owned[i] + pack.itemAmounts[i])
          << row << " " << pack.itemIds[i];
    }
  }
  // The three rows share this one counter.
  EXPECT_EQ(IntPref("chris_bought_count").Get(), 3);
}

}  // namespace
}  // namespace pan
