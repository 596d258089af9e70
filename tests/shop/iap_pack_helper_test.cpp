#include "shop/iap_pack_helper.h"

#include "core/prefs.h"
#include "platform/store.h"
#include "support/player_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::Contains;
using testing::HasSubstr;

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

// A remote text that is no catalogue would otherwise sell whatever the shipped one lists, or throw at each look-up.
TEST_F(PackCatalogueTest, ARemoteTextThatIsNoCatalogueSellsNothingAndSaysSo) {
  for (const char* text : {R"({"packs": [)", R"({"pack": []})", "[]", "12"}) {
    Launch({{"iap_packs", text}});
    TestLog log;
    EXPECT_EQ(IAPPackHelper::GetPackPrice(kRemoveAds), 0) << text;
    EXPECT_TRUE(IAPPackHelper::Catalogue().packs.empty()) << text;
    EXPECT_THAT(log.warnings, Contains(HasSubstr("catalogue"))) << text;
  }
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
