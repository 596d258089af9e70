#include <array>

#include "core/player/level_data_controller.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_keys.h"
#include "platform/purchase_button.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "shop/shop_controller.h"
#include "support/home_test.h"

namespace pan {
namespace {

using testing::Contains;
using testing::Not;

class ShopWindowTest : public HomeTest {
 protected:
  static constexpr char kRubies1[] = "com.ruvo.cooking.zentrova.ruby1";

  static ShopController& Shop() { return *ShopController::instance; }
  static LevelDataController& Levels() { return *LevelDataController::instance; }
  void OpenRubies() {
    Tap("ShopButton");
    Tap("RubiesTab");
  }
  /// Two taps in one breath, as a hasty player gives them, and the time for the store to answer.
  void TapTwice(std::string_view target) {
    driver->TapWhenReady(target, 5);
    driver->Tap(target);
    driver->Wait(kSettled);
  }
};

TEST_F(ShopWindowTest, APackPaysOnceForEachCompletedOrderAndNothingForACancelOrAFailure) {
  ShowMapAfter({1, 7});
  OpenRubies();
  const int rubies = Data().Ruby();
  for (const StoreOutcome outcome : {StoreOutcome::Cancel, StoreOutcome::Fail}) {
    Script::Get().store = outcome;
    TapTwice("Pack1/Buy");
    EXPECT_EQ(Data().Ruby(), rubies);
  }
  EXPECT_EQ(Data().gameData.userIapValue, 0);

  Script::Get().store = StoreOutcome::Complete;
  TapTwice("Pack1/Buy");
  const int pack = static_cast<int>(IAPPackHelper::GetPackRubyCount(kRubies1));
  EXPECT_EQ(Data().Ruby(), rubies + pack);
  EXPECT_FLOAT_EQ(Data().gameData.userIapValue, IAPPackHelper::GetPackPrice(kRubies1));

  TapTwice("Pack1/Buy");
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 2 * pack) << "each order pays, and is saved before its effects";
}

// The grant must not hang on the row: the shop may close while the store is busy.
TEST_F(ShopWindowTest, AnOrderThatCompletesAfterTheShopClosedStillPays) {
  ShowMapAfter({1, 7});
  OpenRubies();
  Script::Get().store = StoreOutcome::Ask;
  const int rubies = Data().Ruby();
  driver->Tap("Pack2/Buy");
  Shop().OnHide();
  driver->Wait(kSettled);
  Tap("Confirm");
  EXPECT_EQ(Data().Ruby(),
            rubies + static_cast<int>(IAPPackHelper::GetPackRubyCount("com.ruvo.cooking.zentrova.ruby2")));
}

TEST_F(ShopWindowTest, ARubyPackThatTheRemoteCatalogueForgetsKeepsItsOwnAmount) {
  Launch({{"iap_packs", R"({"packs": [{"id": "com.ruvo.cooking.zentrova.ruby2", "rubyAmount": 999}]})"}});
  ShowMapAfter({1, 7});
  OpenRubies();
  EXPECT_EQ(TextOf("Pack1/Amount"), "40");
  EXPECT_EQ(TextOf("Pack2/Amount"), "999");
}

// Each bundle's row reads its contents from the catalogue, and its purchase grants them.
TEST_F(ShopWindowTest, EachBundleGrantsWhatTheCatalogueListsForItAndSavesIt) {
  for (const char* row : {"Bundle1", "Bundle2", "Bundle3"}) {
    // Each launch starts with a store that asks.
    Script::Get().store = StoreOutcome::Complete;
    ShowMapAfter({1, 7});
    Tap("ShopButton");
    const std::string product = FindNode(std::string(row) + "/Buy")->Require<PurchaseButton>().ProductId();
    const Pack bundle = *IAPPackHelper::Catalogue().GetPackById(product);
    const GameData before = Data().gameData;
    TapTwice(std::string(row) + "/Buy");
    Kill();
    EXPECT_EQ(Data().Ruby(), before.ruby + bundle.rubyAmount) << row;
    for (size_t i = 0; i < bundle.itemIds.size(); ++i) {
      const int itemId = bundle.itemIds[i];
      EXPECT_EQ(Data().GetItemQuantity(itemId), before.GetItemQuantity(itemId) + bundle.itemAmounts[i])
          << row << itemId;
    }
    // Unlimited time already running counts down meanwhile.
    const int minutesAdded = (Data().gameData.unlimitedEnergyTime - before.unlimitedEnergyTime + 30) / 60;
    EXPECT_EQ(minutesAdded, bundle.unlimitedEnergyTime) << row;
  }
}

TEST_F(ShopWindowTest, TheRemovalOfAdsIsSavedAndNotSoldAgain) {
  ShowMapAfter({1, 7});
  Tap("ShopButton");
  Script::Get().store = StoreOutcome::Complete;
  TapTwice("NoAds/Buy");
  Kill();
  EXPECT_TRUE(PlayerClassifyController::instance->IsPassRemoveAdsRequirement());
  ShowMapAfter({1, 7});
  Tap("ShopButton");
  EXPECT_FALSE(driver->Sees("NoAds"));
}

TEST_F(ShopWindowTest, AFreeBoosterIsGivenOnceAndThenCostsRubiesOrSendsToTheRubies) {
  ShowMapAfter({1, 7});
  Levels().currentLevel = Data().GetLevel(1, 8);
  Tap("ShopButton");
  Tap("ItemsTab");
  constexpr int kExtraTime = 100200;
  const int price = Data().GetItemCost(kExtraTime);
  EXPECT_EQ(TextOf("Item100200/Buy/Content/Text"), "Free");
  Data().SetRuby(price);
  Tap("Item100200/Buy");
  EXPECT_EQ(Data().GetItemQuantity(kExtraTime), 3);
  EXPECT_EQ(Data().Ruby(), price);
  EXPECT_EQ(TextOf("Item100200/Buy/Content/Text"), std::to_string(price));
  Tap("Item100200/Buy");
  EXPECT_EQ(Data().GetItemQuantity(kExtraTime), 6);
  EXPECT_EQ(Data().Ruby(), 0);
  Tap("Item100200/Buy");
  EXPECT_EQ(Data().GetItemQuantity(kExtraTime), 6);
  EXPECT_EQ(Shop().Tab(), ShopTab::Rubies);
  EXPECT_TRUE(driver->Sees("Pack1"));
}

TEST_F(ShopWindowTest, ALockedBoosterSaysWhereItUnlocksAndSellsNothing) {
  ShowMapAfter({1, 3});
  Data().SetRuby(1000);
  Tap("ShopButton");
  Tap("ItemsTab");
  const std::vector<int> ids = Data().GetAllItemIds();
  const auto locked = std::ranges::find_if(ids, [](int id) { return !Data().IsItemUnlocked(id); });
  ASSERT_NE(locked, ids.end());
  const std::string buy = fmt::format("Item{}/Buy", *locked);
  driver->Until([&] { return driver->Sees(buy); });
  Tap(buy);
  EXPECT_TRUE(driver->Sees(Data().GetItemUnlockMessage(*locked).Plain()));
  EXPECT_EQ(Data().GetItemQuantity(*locked), 0);
  EXPECT_EQ(Data().Ruby(), 1000);
}

TEST_F(ShopWindowTest, TheRubyTabIsBuiltOncePerOpeningAndAQuickReopeningStaysOpen) {
  ShowMapAfter({1, 7});
  OpenRubies();
  const Ref<Node> built = Shop().RubyPanel();
  Tap("PackagesTab");
  Tap("RubiesTab");
  EXPECT_EQ(Shop().RubyPanel(), built);

  int closed = 0;
  Shop().onShopClose = [&] { ++closed; };
  Shop().OnHide();
  driver->Wait(0.05);
  OpenShop(ShopTab::Rubies);
  driver->Wait(kSettled);
  EXPECT_TRUE(driver->Sees("ShopPopup")) << "the close under way must not hide the shop that opened again";
  EXPECT_EQ(closed, 0);
  Back();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shop().RubyPanel());
  EXPECT_THAT(driver->Panels(), Not(Contains("Shop")));
}

// Right after the level that earned them, the shop points out the free bundles, one at a time. The guide holds the
// back key, leaves the shop on the back stack, and its tap pays the bundle once.
TEST_F(ShopWindowTest, TheFreeBundlesOfItemsJustEarnedArePointedOutAndEachPaysOnce) {
  constexpr std::array kFree{100100, 100200, 100300};
  const auto claimed = [&] { return std::ranges::count_if(kFree, [&](int id) { return Data().HasClaimFree(id); }); };
  ShowMapAfter({1, 1});
  const int rubies = Data().Ruby();
  Tap("ShopButton");
  Tap("ItemsTab");
  ASSERT_TRUE(driver->Sees("FreeItemTutorialPanel"));
  EXPECT_FALSE(UIController::instance->CanBack);
  Back();
  EXPECT_TRUE(Shop().IsOpen());
  ASSERT_TRUE(driver->Sees("FreeItemTutorialPanel"));

  const auto targets = driver->Targets();
  const auto spot = std::ranges::find_if(
      targets, [](const lab::Sight& target) { return target.path.ends_with("FreeItemTutorialPanel/Spot"); });
  ASSERT_NE(spot, targets.end());
  driver->TapAt(spot->point);
  driver->TapAt(spot->point);
  driver->Wait(kSettled);
  EXPECT_FALSE(driver->Sees("FreeItemTutorialPanel"));
  EXPECT_EQ(claimed(), 1);
  int owned = 0;
  for (const int id : kFree) owned += Data().GetItemQuantity(id);
  EXPECT_EQ(owned, 3);
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_TRUE(UIController::instance->CanBack);
  Back();
  EXPECT_FALSE(Shop().IsOpen()) << "the guide must not have kept the shop off the back stack";
  if (driver->Sees("FreeRubyPanel")) Back();

  // Closed from elsewhere while the guide stands, the shop takes the guide along and the back key comes back.
  OpenShop(ShopTab::Items);
  driver->Until([&] { return driver->Sees("FreeItemTutorialPanel"); });
  Shop().OnHide();
  driver->Wait(kSettled);
  EXPECT_FALSE(driver->Sees("FreeItemTutorialPanel"));
  EXPECT_TRUE(UIController::instance->CanBack);
  if (driver->Sees("FreeRubyPanel")) Back();

  // The next opening, straight onto the tab as a booster slot opens it, points at another free row; once the level
  // moves on, at none.
  OpenShop(ShopTab::Items);
  driver->TapWhenReady("FreeItemTutorialPanel/Spot", 1);
  driver->Wait(kSettled);
  EXPECT_EQ(claimed(), 2);
  Back();
  EXPECT_FALSE(Shop().IsOpen());
  if (driver->Sees("FreeRubyPanel")) Back();
  // The player moves on; the level last picked, the first one as at a session's start, has no say.
  Data().SetLevelState(1, 2, 1);
  Levels().currentLevel = Data().GetLevel(1, 1);
  Tap("ShopButton");
  Tap("ItemsTab");
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("FreeItemTutorialPanel"));
  EXPECT_TRUE(UIController::instance->CanBack);
  Kill();
  EXPECT_EQ(claimed(), 2) << "each claim is saved with its bundle";
}

// The shelf of every pack opens where the short list left off, unless the event pass's card leads it.
TEST_F(ShopWindowTest, TheShelfOfEveryPackOpensPastItsFirstCardUnlessTheEventPassLeadsIt) {
  ShowMapAfter({1, 7});
  const auto shelfAt = [&] {
    OpenRubies();
    Tap("More");
    const float x = FindNode("ShopAllRubies/Content")->position.x;
    Back();
    if (driver->Sees("FreeRubyPanel")) Back();
    return x;
  };
  constexpr float kPastFirstCard = -352;
  EXPECT_FLOAT_EQ(shelfAt(), kPastFirstCard);
  EventPassDataController::instance->settings.active = true;
  EventPassDataController::instance->settings.dayStart = "2000/1/1";
  EventPassDataController::instance->settings.dayEnd = "2100/1/1";
  EventPassDataController::instance->hasShow.Set(1);
  ASSERT_TRUE(EventPassLeadsTheShelf());
  EXPECT_FLOAT_EQ(shelfAt(), 0);
  KeysOf(PassId::EventPass).buyPack->Set(1);
  EXPECT_FLOAT_EQ(shelfAt(), kPastFirstCard);
}

// Closing the shop may offer a few rubies for a video, but not at every closing.
TEST_F(ShopWindowTest, FreeRubiesAreOfferedOnTheFirstClosingAndThenOnlyAfterTheRemoteGap) {
  Launch({{"shop_reward_ruby", R"({"isActive": true, "time": 60})"}});
  ShowMapAfter({1, 7});
  const auto offered = [&] {
    Tap("ShopButton");
    Back();
    const bool isOffered = driver->Sees("FreeRubyPanel");
    if (isOffered) Back();
    return isOffered;
  };
  EXPECT_TRUE(offered());
  EXPECT_FALSE(offered());
  driver->Wait(61);
  EXPECT_TRUE(offered());
  driver->Wait(61);
  Shop().isOpenGoldPass = true;
  EXPECT_FALSE(offered());

  Launch({{"shop_reward_ruby", R"({"isActive": false, "time": 0})"}});
  ShowMapAfter({1, 7});
  EXPECT_FALSE(offered());
}

}  // namespace
}  // namespace pan
