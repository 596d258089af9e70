/*
 * Places orders straight through PlaceOrder, without going through the shop window, and checks
 * that what they grant is still in the player data and preferences after Kill(), which shows that
 * it was saved as part of the order.
 */
#include "shop/shop_grant.h"

#include "core/prefs.h"
#include "engine/data/preferences.h"
#include "shop/iap_pack_helper.h"
#include "support/player_test.h"

namespace pan {
namespace {

using ShopGrantTest = PlayerTest;

constexpr char kBundle[] = "com.ruvo.cooking.zentrova.bundle2";

TEST_F(ShopGrantTest, AnOrderIsPaidWholeAndKeptByAGameKilledJustAfter) {
  const Pack pack = *IAPPackHelper::Catalogue().GetPackById(kBundle);
  PackContents contents = PackContents::Of(pack);
  // Gold is set by hand, so the order has to pay the contents it is given rather than the pack's
  // own.
  contents.gold = 500;
  const int rubies = Data().Ruby();
  const int gold = Data().Gold();
  const int rank = Data().Rank();

  PlaceOrder(kBundle, {.contents = contents,
                       .rules = {.boughtFlags = {"has_bought_test_pack", "test_pack1"}, .raisesRank = true}});
  Kill();

  EXPECT_EQ(Data().Ruby(), rubies + pack.rubyAmount);
  EXPECT_EQ(Data().Gold(), gold + 500);
  for (size_t i = 0; i < pack.itemIds.size(); ++i) {
    EXPECT_EQ(Data().GetItemQuantity(pack.itemIds[i]), pack.itemAmounts[i]) << pack.itemIds[i];
  }
  // Minutes in the pack become seconds in the save, so 30 would be kept as 1800.
  EXPECT_EQ(Data().gameData.unlimitedEnergyTime, pack.unlimitedEnergyTime * 60) << "in seconds";
  EXPECT_EQ(IntPref("has_bought_test_pack").Get(), 1);
  EXPECT_EQ(IntPref("test_pack1").Get(), 1);
  EXPECT_TRUE(Data().gameData.IapDaily > 0 || Data().Rank() > rank) << "the price counts towards the rank";
}

TEST_F(ShopGrantTest, RemovingAdsIsSavedWhereTheAdGateReadsIt) {
  // Read first, so that the gate is known to open because of the order.
  EXPECT_FALSE(PlayerClassifyController::instance->IsPassRemoveAdsRequirement());
  PlaceOrder("com.ruvo.cooking.zentrova.removead", {.contents = {.removesAds = true}});
  Kill();
  EXPECT_EQ(prefs::kHasBuyRemoveAds.Get(), 1);
  EXPECT_EQ(Data().gameData.RemoveAds, 1);
  EXPECT_TRUE(PlayerClassifyController::instance->IsPassRemoveAdsRequirement());
}

}  // namespace
}  // namespace pan
