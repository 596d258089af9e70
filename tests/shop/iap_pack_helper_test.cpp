#include "shop/iap_pack_helper.h"

#include "core/prefs.h"
#include "engine/scene/scene_element.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/template.h"
#include "platform/purchase_button.h"
#include "platform/store.h"
#include "support/player_test.h"
#include "support/test_log.h"

namespace pan {
namespace {

using testing::AllOf;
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

// The sellers' templates name their product and read its contents from the shipped catalogue, so that what a row
// shows and grants is what the catalogue lists, whatever a remote catalogue says; a copy of a value beside it is
// refused.
TEST_F(PackCatalogueTest, ATemplateReadsItsProductsContentsFromTheShippedCatalogueAlone) {
  constexpr char kSale[] = "com.ruvo.cooking.zentrova.sale1";
  const Pack shipped = *IAPPackHelper::ShippedPack(kSale);
  ASSERT_GE(shipped.itemIds.size(), 2);
  Launch({{"iap_packs", ToJson(Packs{{{.id = kSale, .price = 1, .rubyAmount = 9999}}})}});
  SceneLibrary::Get().Add("probe.xml", R"(
    <Templates>
      <Node name="ProductProbe" abstract="true">
        <Param name="product"/>
        <Param name="rubies" table="iap_packs/packs" row="$product" column="rubyAmount"/>
        <Param name="items" table="iap_packs/packs" row="$product" column="itemIds"/>
        <Param name="second" table="iap_packs/packs" row="$product" column="itemIds.1"/>
        <Param name="tenth" table="iap_packs/packs" row="$product" column="itemIds.9" default="none"/>
        <Param name="gold" table="iap_packs/packs" row="$product" column="gold" default="0"/>
        <Node name="Rubies$rubies"/>
        <Node name="Second$second"/>
        <Node name="Tenth$tenth"/>
        <Node name="Gold$gold"/>
        <Repeat values="$items" as="item"><Node name="Item$item"/></Repeat>
      </Node>
      <ProductProbe name="SaleProbe" product="com.ruvo.cooking.zentrova.sale1"/>
      <ProductProbe name="StatedProbe" product="com.ruvo.cooking.zentrova.sale1" rubies="250"/>
      <ProductProbe name="UnlistedProbe" product="com.ruvo.cooking.zentrova.nothing"/>
    </Templates>)");

  const Node& probe = Template("SaleProbe").Root();
  EXPECT_TRUE(probe.Find(fmt::format("Rubies{}", shipped.rubyAmount))) << "the shipped amount, not the remote 9999";
  EXPECT_TRUE(probe.Find(fmt::format("Second{}", shipped.itemIds[1])));
  EXPECT_TRUE(probe.Find("Tenthnone")) << "an item that the list lacks takes the default";
  EXPECT_TRUE(probe.Find("Gold0")) << "a column that the row lacks takes the default";
  for (const int item : shipped.itemIds) EXPECT_TRUE(probe.Find(fmt::format("Item{}", item))) << item;

  EXPECT_THAT([] { Template("StatedProbe").Root(); },
              testing::ThrowsMessage<Error>(AllOf(HasSubstr("probe.xml:"), HasSubstr("rubies"))));
  EXPECT_THAT([] { Template("UnlistedProbe").Root(); },
              testing::ThrowsMessage<Error>(HasSubstr("com.ruvo.cooking.zentrova.nothing")));
}

// A product that the catalogue forgets has no price, which the purchase total and the paying class would miss. The
// winter panels look up their lifetimes by the short ids, which must say what the products say.
TEST_F(PackCatalogueTest, EveryProductOnSaleIsListedAndTheShortWinterIdsMatchTheirProducts) {
  const Packs catalogue = IAPPackHelper::Catalogue();
  int sold = 0;
  for (const std::string& name : SceneLibrary::Get().TemplateNames()) {
    if (SceneLibrary::Get().FindTemplate(name)->Value("abstract") == "true") continue;
    const Node* root = &SceneLibrary::Get().Original(name);
    for (const Ref<PurchaseButton>& button : root->GetAllInChildren<PurchaseButton>(Search::All)) {
      if (button->ProductId().empty()) continue;  // Its panel gives it its product.
      ++sold;
      const Pack* pack = catalogue.GetPackById(button->ProductId());
      ASSERT_TRUE(pack) << name << " sells " << button->ProductId();
      EXPECT_GT(pack->price, 0) << button->ProductId();
    }
  }
  EXPECT_GT(sold, 100);
  for (int n = 1; n <= 4; ++n) {
    Pack twin = *catalogue.GetPackById(fmt::format("winter{}", n));
    const Pack& product = *catalogue.GetPackById(fmt::format("com.ruvo.cooking.zentrova.winter{}", n));
    twin.id = product.id;
    EXPECT_EQ(ToJson(twin), ToJson(product)) << n;
  }
}

TEST_F(PackCatalogueTest, CompletedPurchasesAddToATotalThatOutlastsAReset) {
  const float price = IAPPackHelper::GetPackPrice(kRemoveAds);
  PlaceOrder(kRemoveAds, {});
  Data().ResetAllData();
  PlaceOrder(kRemoveAds, {});
  Launch();
  EXPECT_FLOAT_EQ(Data().gameData.userIapValue, 2 * price);
  EXPECT_FLOAT_EQ(prefs::kUserIapValue.Get(), 2 * price);
}

}  // namespace
}  // namespace pan
