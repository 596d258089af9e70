/*
 * Lets levels run out of time and follows the offers to go on, from the first gift to the
 * purchase, the video and the ruby shop. Free claims, stock, rubies and remaining videos decide
 * which offer appears, so tests arrange them before play starts. They then check the balances, the
 * panel stack and how long play goes on, and watch the time scale where a panel must hold the
 * level still.
 */
#include "core/panels/ui_controller.h"
#include "core/prefs.h"
#include "engine/render/label.h"
#include "platform/purchase_button.h"
#include "play/panels/level_panel_test.h"
#include "services/ads/ads_controller.h"
#include "shop/iap_pack_helper.h"

namespace pan {
namespace {

constexpr int kItem = ItemId::kExtraTime;
// ExtraSeconds subtracts this limit, so it gives the right answer only for levels that were
// started with it.
constexpr int kLimit = 3;

class OfferTest : public LevelPanelTest {
 protected:
  void RunOutOfTime(std::string_view offer) {
    Play({.limitType = StageLimit::Seconds, .limit = kLimit});
    driver->Until(offer);
  }

  /// The seconds that play goes on for.
  double ExtraSeconds() {
    // Play has to be seen running before its end is awaited. The level is still stopped when this
    // is called, so the second wait alone would finish at once. A total play time of 23 then means
    // 20 extra seconds.
    driver->Until([] { return Level().isPlaying; });
    driver->Until([] { return !Level().isPlaying; });
    return Level().playTime - kLimit;
  }

  /// Out of time, with no rubies for the item that the offer sells and no video instead.
  void OpenTheShopForWantOfRubies() {
    // Uses up the free claim, since an unclaimed item brings the gift offer instead of the one
    // that sells it.
    Data().ClaimFree(kItem);
    Data().SetRuby(0);
    ForbidVideos();
    RunOutOfTime("BuyOffer");
    driver->TapWhenReady("Buy");
  }

  // Reports finished videos until the controller refuses another, so the helper works without
  // knowing the daily or other limit that applies.
  static void ForbidVideos() {
    AdsController& ads = *AdsController::instance;
    while (ads.CanShowAds("continue_item")) ads.OnWatchAdsCompleted("continue_item");
  }
};

TEST_F(OfferTest, TheFirstOfferIsAGiftOfThreeThatLeadsToUsingOne) {
  RunOutOfTime("GiftOffer");
  // The back key does not forfeit the gift: of the three items, one is used below and two remain.
  driver->Back();
  TapTwice("Use");
  EXPECT_EQ(Data().GetItemQuantity(kItem), 2);
  EXPECT_EQ(Level().itemUsed, 1);
  ForbidVideos();
  EXPECT_NEAR(ExtraSeconds(), 20, 0.1);

  driver->Until("UseOffer");
  // Closing this offer declines it, so the two items are kept and only the lose panel is left on
  // the stack.
  driver->TapWhenReady("Close");
  driver->Until("LosePanel");
  EXPECT_EQ(Data().GetItemQuantity(kItem), 2);
  EXPECT_EQ(UIController::instance->StackLenght(), 1);
}

TEST_F(OfferTest, OnlyAFinishedVideoGivesTheSmallerEffect) {
  PassLevels(1, 3);
  Data().ClaimFree(kItem);
  Script::Get().ad = AdOutcome::Skip;
  RunOutOfTime("BuyOrWatchOffer");
  EXPECT_FALSE(driver->Sees("Full/Use"));
  // A video that was not finished must leave the level waiting and clear isShowAds, or the next
  // attempt could not start.
  for (const AdOutcome outcome : {AdOutcome::Skip, AdOutcome::Fail, AdOutcome::None}) {
    Script::Get().ad = outcome;
    driver->TapWhenReady("Watch");
    driver->Wait(5);
    EXPECT_TRUE(Level().waiting);
    EXPECT_FALSE(Level().isShowAds);
  }

  Script::Get().ad = AdOutcome::Complete;
  // Keeps trying, because Watch may not be ready again right after the failed attempts. The click
  // goes straight to the button whenever it can be tapped, until the level stops waiting.
  driver->Until(
      [&] {
        if (driver->CanTap("Watch")) FindNode("Watch")->Require<Button>().onClick.Emit();
        return !Level().waiting;
      },
      120);
  EXPECT_EQ(UIController::instance->StackLenght(), 0);
  EXPECT_FALSE(Level().isShowAds);
  EXPECT_NEAR(ExtraSeconds(), 10, 0.1);
  EXPECT_EQ(Data().GetItemQuantity(kItem), 0);
}

TEST_F(OfferTest, ShortOfRubiesTheShopSellsSomeAndTheItemIsChargedOnce) {
  OpenTheShopForWantOfRubies();

  Script::Get().store = StoreOutcome::Cancel;
  driver->TapWhenReady("$0.99");
  driver->Wait(1);
  EXPECT_EQ(Data().Ruby(), 0);
  Script::Get().store = StoreOutcome::Complete;
  driver->Tap("$0.99");
  // Short enough to catch the rubies in flight: the balance is already 40 while they are still on
  // their way.
  driver->Wait(0.3);
  EXPECT_EQ(Data().Ruby(), 40);
  EXPECT_FLOAT_EQ(prefs::kUserIapValue.Get(), 0.99f);
  EXPECT_TRUE(driver->Sees("ShopFlyingRuby")) << "the rubies fly to the shop's counter";
  EXPECT_EQ(FindNode("LevelRubyShop/Body/Rubies/Text")->Require<Label>().PlainText(), "40");
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("ShopFlyingRuby")) << "every ruby lands, with the level frozen";
  EXPECT_EQ(UIController::instance->StackLenght(), 2) << "the shop stays open for more";
  driver->Tap("LevelRubyShop/Body/Close");
  driver->Wait(0.5);
  EXPECT_EQ(UIController::instance->StackLenght(), 1);
  EXPECT_TRUE(driver->Sees("40"));

  // The double click must charge one unit price, and the item bought is used at once, so none is
  // left in stock.
  TapTwice("Buy");
  EXPECT_EQ(Data().Ruby(), 40 - Data().GetItemUnitPrice(kItem));
  EXPECT_EQ(Data().GetItemQuantity(kItem), 0);
  EXPECT_NEAR(ExtraSeconds(), 20, 0.1);

  driver->TapWhenReady("GiveUp");
  driver->Until("LosePanel");
  EXPECT_FALSE(driver->Sees("BuyOffer"));
}

// The level's shop also sells a bundle of continue items. Its props fly on real time, since the level stands still.
TEST_F(OfferTest, TheRescueKitPaysOnceForEachCompletedOrderWhileTheLevelStandsStill) {
  OpenTheShopForWantOfRubies();
  driver->Until([&] { return driver->CanTap("Rescue/Buy"); });
  const std::string product = FindNode("Rescue/Buy")->Require<PurchaseButton>().ProductId();
  const Pack kit = *IAPPackHelper::Catalogue().GetPackById(product);
  // Copies of the pack and of the save, so that later purchases cannot shift the figures they are
  // compared with.
  const GameData before = Data().gameData;
  // Expects the starting stock plus the kit's contents once per completed order: nothing after the
  // cancelled order, one kit after the double click, and still one after the kill, when the grant
  // must come from the save.
  const auto expectGranted = [&](int orders) {
    EXPECT_EQ(Data().Ruby(), before.ruby + orders * kit.rubyAmount);
    for (size_t i = 0; i < kit.itemIds.size(); ++i) {
      EXPECT_EQ(Data().GetItemQuantity(kit.itemIds[i]),
                before.GetItemQuantity(kit.itemIds[i]) + orders * kit.itemAmounts[i])
          << kit.itemIds[i];
    }
  };

  Script::Get().store = StoreOutcome::Cancel;
  driver->Tap("Rescue/Buy");
  driver->Wait(1);
  expectGranted(0);
  Script::Get().store = StoreOutcome::Complete;
  TapTwice("Rescue/Buy");
  driver->Wait(0.1);
  expectGranted(1);
  EXPECT_TRUE(driver->Sees("ShopFlyingGift"));
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("ShopFlyingGift")) << "every prop lands, with the level frozen";
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(driver->Sees("LevelRubyShop")) << "the shop stays open for more";
  Kill();
  expectGranted(1);
}

TEST_F(OfferTest, ABundleOfPuddingsIsBoughtWhileTimeStandsStillAndOneIsUsed) {
  PassLevels(1, 14);
  Data().SetRuby(100);
  Play({.id = {1, 15}, .limitType = StageLimit::Seconds, .limit = 60});
  driver->Tap("Pudding");
  EXPECT_EQ(Time::Scale(), 0);
  TapTwice("Buy");
  driver->Wait(0.5);
  // The whole bundle is charged once. The two puddings left are what remains after one has gone
  // into use.
  EXPECT_EQ(Data().Ruby(), 100 - Data().GetItemCost(ItemId::kPudding));
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), 2);
  EXPECT_TRUE(Level().isPuddingActive);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(OfferTest, ASecondPressOfTheBackKeyNeverLeavesTheLevelRunningUnderThePausePanel) {
  PassLevels(1, 14);
  Data().ClaimFree(kItem);
  Play({.id = {1, 15}, .limitType = StageLimit::Seconds, .limit = kLimit});
  // The back key is ignored until CanBack is set, so pressing it earlier would test nothing.
  driver->Until([] { return UIController::instance->CanBack; });
  driver->Tap("Pudding");
  // The first press closes the pudding's panel and the second pauses before that has finished. The
  // late close must not start time again beneath the pause panel.
  driver->Back();
  driver->Back();
  driver->Wait(1);
  EXPECT_TRUE(driver->Sees("PausePanel"));
  EXPECT_EQ(Time::Scale(), 0);

  driver->Back();
  driver->Until([] { return Level().waiting; });
  // Hiding a panel is announced twice while the level waits out of time, and this must still lead
  // to the lose panel, not to a pause.
  Level().OnHidePanel();
  Level().OnHidePanel();
  driver->Until("LosePanel");
  EXPECT_FALSE(driver->Sees("PausePanel"));
}

}  // namespace
}  // namespace pan
