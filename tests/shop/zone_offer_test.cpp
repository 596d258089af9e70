/*
 * Checks the restaurant offer, first through its rules and then on the map screen. Two things
 * steer it separately: the player's rank picks the panel and so the product, while the highest
 * restaurant picks the pictures and the title. A purchase stores the restaurant's number, which
 * hides the button until a higher restaurant is reached. The screen tests set up that state, open
 * the panel from the button and look at what closing or a scripted store answer changes.
 */
#include "shop/zone/zone_offer.h"

#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "platform/purchase_button.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "support/calls.h"
#include "support/home_test.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

class ZoneOfferTest : public HomeTest {
 protected:
  static Picture PictureOf(std::string_view path) { return FindNode(path)->Require<Image>().picture; }
  static Picture Welcome(const std::string& id) { return Picture("shop/zone/welcome:" + id); }
  /// As a player who has just reached that level, in a restaurant unlocked since the last visit, and has been shown
  /// the truck on the way.
  void ShowMapAfter(LevelId level) {
    lab::PassLevelsUpTo(level);
    AddOnce(Data().GetTutorialData(), TutorialId::IceCreamCar().id);
    // The button and the welcome follow this number, so {6, 1} brings the offer of restaurant 6.
    Data().SetHighestRestaurant(level.chapter);
    lab::EnterQuietMenu(*driver);
  }
  bool SeesButton() const { return driver->Sees("ZoneOfferButton"); }
  /// Two taps in one breath, and the time for the store to answer.
  void TapTwice(std::string_view target) {
    driver->TapWhenReady(target, 5);
    driver->Tap(target);
    driver->Wait(kSettled);
  }
};

TEST_F(ZoneOfferTest, TheRulesOfTheOfferReadTheRankTheZoneAndTheLevelJustWon) {
  // Ranks 0 to 2 share panel 0; above that the panel is the rank less 2, as 5 gives 3.
  for (const auto& [rank, panel] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}}) {
    Data().SetRank(rank);
    EXPECT_EQ(ZoneOfferController::GetSalePackIndex(), panel) << rank;
  }
  // These are the first and last restaurants of the zones. The third zone holds five, 9 to 13, so
  // dividing by four would not do: (13 - 1) / 4 gives 3, not 2.
  for (const auto& [restaurant, zone] :
       std::vector<std::pair<int, int>>{{1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {13, 2}, {14, 3}, {17, 3}}) {
    EXPECT_EQ(ZoneOfRestaurant(restaurant), zone) << restaurant;
  }

  struct Case {
    LevelId level;
    int stagesDone;
    bool shows;
  };
  LevelDataController& levels = *LevelDataController::instance;
  // The first case shows the panel, and the others change one thing each: a second stage done, the
  // second level, the first restaurant.
  for (const Case& won :
       {Case{{6, 1}, 1, true}, Case{{6, 1}, 2, false}, Case{{6, 2}, 1, false}, Case{{1, 1}, 1, false}}) {
    Data().SetLevelState(won.level.chapter, won.level.level, won.stagesDone);
    levels.lastestPassedLevel = levels.GetLevelData(won.level.chapter, won.level.level);
    EXPECT_EQ(ZoneOfferController::CanShowZoneOfferPanel(), won.shows) << won.level.chapter << won.level.level;
  }
  // Null means that no level has just been won, and the rule has to cope with it.
  levels.lastestPassedLevel = nullptr;
  EXPECT_FALSE(ZoneOfferController::CanShowZoneOfferPanel());
}

TEST_F(ZoneOfferTest, TheButtonShowsWhileTheNewestRestaurantsPackIsUnbought) {
  ShowMapAfter({1, 8});
  EXPECT_FALSE(SeesButton()) << "the first restaurant has no offer";

  ShowMapAfter({6, 1});
  ASSERT_TRUE(SeesButton());
  EXPECT_EQ(PictureOf("ZoneOfferButton/Icon"), Picture("map/shops:restaurant-6"));

  // The value is a restaurant's number and not a yes or no: 6 hides the offer for restaurant 6 but
  // not for 7.
  prefs::kHasBoughtZoneOffer.Set(6);
  ShowMapAfter({6, 1});
  EXPECT_FALSE(SeesButton());
  ShowMapAfter({7, 1});
  ASSERT_TRUE(SeesButton()) << "a restaurant above the one bought for brings the offer back";
  EXPECT_EQ(PictureOf("ZoneOfferButton/Icon"), Picture("map/shops:restaurant-7"));
}

TEST_F(ZoneOfferTest, ThePanelWelcomesToTheRestaurantWithItsZonesSymbols) {
  struct Case {
    LevelId after;
    std::string zone;
    bool hasButterflies;
  };
  // The rank is left alone, so the panel stays number 0 while the zone of its pictures changes.
  for (const Case& at :
       {Case{{4, 1}, "zone-0", true}, Case{{13, 1}, "zone-2", false}, Case{{14, 1}, "zone-3", false}}) {
    ShowMapAfter(at.after);
    Tap("ZoneOfferButton");
    const int restaurant = at.after.chapter;
    EXPECT_EQ(TextOf("ZoneOfferPanel0/Body/Ribbon/Title"),
              Tr("zone_offer_welcome").Plain() + " " + Tr("res_name_" + std::to_string(restaurant)).Plain());
    EXPECT_EQ(PictureOf("LeftSymbol"), Welcome(at.zone + "-left")) << restaurant;
    EXPECT_EQ(PictureOf("RightSymbol"), Welcome(at.zone + "-right")) << restaurant;
    EXPECT_EQ(driver->Sees("Butterflies/Left"), at.hasButterflies) << restaurant;
    EXPECT_EQ(prefs::kHasShowZoneOffer.Get(), restaurant);
    Back();
    EXPECT_FALSE(driver->Sees("ZoneOfferPanel0"));
  }
}

// Each panel reads its pack from the catalogue, and its purchase grants it.
TEST_F(ZoneOfferTest, EachPanelGrantsItsPackOnceForACompletedOrderAndSavesItFirst) {
  // One rank for each of the panels 0 to 3.
  for (const int rank : {0, 3, 4, 5}) {
    ShowMapAfter({6, 1});
    Data().SetRank(rank);
    Tap("ZoneOfferButton");
    const std::string panel = "ZoneOfferPanel" + std::to_string(ZoneOfferController::GetSalePackIndex());
    const std::string buy = panel + "/Body/Buy";
    // The product is read off the button, so the panel is checked against the catalogue and not
    // against a list kept in the test.
    const std::string product = FindNode(buy)->Require<PurchaseButton>().ProductId();
    const Packs catalogue = IAPPackHelper::Catalogue();
    const Pack* pack = catalogue.GetPackById(product);
    ASSERT_TRUE(pack) << product;
    const GameData before = Data().gameData;

    // Neither answer may grant rubies or close the panel, and the taps that follow need the same
    // button again.
    for (const StoreOutcome outcome : {StoreOutcome::Cancel, StoreOutcome::Fail}) {
      Script::Get().store = outcome;
      TapTwice(buy);
      EXPECT_EQ(Data().Ruby(), before.ruby) << rank;
      EXPECT_TRUE(driver->Sees(panel)) << rank;
    }
    Script::Get().store = StoreOutcome::Complete;
    TapTwice(buy);
    Kill();
    EXPECT_EQ(Data().Ruby(), before.ruby + pack->rubyAmount) << rank;
    for (size_t i = 0; i < pack->itemIds.size(); ++i) {
      EXPECT_EQ(Data().GetItemQuantity(pack->itemIds[i]),
                before.GetItemQuantity(pack->itemIds[i]) + pack->itemAmounts[i])
          << rank << " " << pack->itemIds[i];
    }
    EXPECT_FLOAT_EQ(Data().gameData.userIapValue, before.userIapValue + pack->price) << rank;
    EXPECT_EQ(prefs::kHasBoughtZoneOffer.Get(), 6);
    EXPECT_EQ(Data().Rank(), rank) << "the zone offer does not feed the rank";
    // Restaurant 1 is below 6, so the button comes back for the next rank. With 6 left in place
    // there would be no button to tap.
    prefs::kHasBoughtZoneOffer.Set(1);
  }
}

TEST_F(ZoneOfferTest, APurchaseSellsThePanelsProductClosesThePanelAndHidesTheButton) {
  ShowMapAfter({6, 1});
  Tap("ZoneOfferButton");
  Script::Get().store = StoreOutcome::Complete;
  Calls("store");
  TapTwice("ZoneOfferPanel0/Body/Buy");
  EXPECT_FALSE(driver->Sees("ZoneOfferPanel0"));
  EXPECT_FALSE(SeesButton());
  // Two taps, yet a single order reaches the store.
  EXPECT_THAT(Calls("store", "productId"), testing::ElementsAre("com.ruvo.cooking.zentrova.zoneoffer1"));
}

// Closing hands back to the chain that the menu was running.
TEST_F(ZoneOfferTest, ClosingHandsBackToTheChainAfterAWinOrAtTheStart) {
  ShowMapAfter({6, 1});
  Tap("ZoneOfferButton");
  Back();
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("DailyRewardPanel")) << "the chain of the app's start goes on";

  ShowMapAfter({6, 1});
  Tap("ZoneOfferButton");
  LevelDataController& levels = *LevelDataController::instance;
  // The level is set while the panel is already open, so where the chain goes on is decided at
  // closing.
  levels.lastestPassedLevel = levels.GetLevelData(6, 1);
  Back();
  EXPECT_EQ(Menu().tabIndex, MenuTab::kLevels) << "the chain after a win goes on to the levels";
}

}  // namespace
}  // namespace pan
