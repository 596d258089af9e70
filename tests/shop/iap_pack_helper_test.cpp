#include "shop/iap_pack_helper.h"

#include "core/prefs.h"
#include "platform/store.h"
#include "support/player_test.h"

namespace pan {
namespace {

using PackCatalogueTest = PlayerTest;

constexpr char kRemoveAds[] = "com.ruvo.cooking.zentrova.removead";

TEST_F(PackCatalogueTest, TheRemoteCatalogueSellsAndTheShippedOneIsReported) {
  const float shippedPrice = IAPPackHelper::GetPackPrice(kRemoveAds);
  EXPECT_GT(shippedPrice, 0);
  Launch({{"iap_packs",
           ToJson(Packs{{{.id = kRemoveAds, .price = 77, .rubyAmount = 120}, {.id = kRemoveAds, .price = 1}}})}});
  EXPECT_EQ(IAPPackHelper::GetPackPrice(kRemoveAds), 77);
  EXPECT_EQ(IAPPackHelper::GetPackRubyCount(kRemoveAds), 120);
  EXPECT_EQ(IAPPackHelper::GetTrackingPackPrice(kRemoveAds), shippedPrice);
  EXPECT_EQ(FromJson<Pack>(IAPPackHelper::GetContentPack(kRemoveAds)).price, shippedPrice);
  EXPECT_EQ(IAPPackHelper::GetContentPack("unknown"), "");

  Launch({{"iap_packs", "{}"}});
  EXPECT_EQ(IAPPackHelper::GetPackPrice(kRemoveAds), 0);
}

TEST_F(PackCatalogueTest, CompletedPurchasesAddToATotalThatOutlastsAReset) {
  const float price = IAPPackHelper::GetPackPrice(kRemoveAds);
  Store::Get().purchaseCompleted.Emit({.productId = kRemoveAds});
  Data().ResetAllData();
  Store::Get().purchaseCompleted.Emit({.productId = kRemoveAds});
  Launch();
  EXPECT_FLOAT_EQ(Data().gameData.userIapValue, 2 * price);
  EXPECT_FLOAT_EQ(prefs::kUserIapValue.Get(), 2 * price);
}

}  // namespace
}  // namespace pan
