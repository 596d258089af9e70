/*
 * Plays the flash sale through the menu: a won level with used boosters leads back to the map,
 * where the sale either stays away or opens a panel for one product. The stock of those boosters
 * and the player's rank choose the product, and a purchase or a refusal then sets how long the
 * next sale has to wait. Progress has to be set with ShowMapAfter before ReturnFromWin, which
 * reports the win and asks for the sale.
 */
#include "shop/flash/flash_sale.h"

#include "core/content/item_ids.h"
#include "core/time/time_stamp.h"
#include "engine/data/preferences.h"
#include "menu/home/menu_gates.h"
#include "platform/purchase_button.h"
#include "platform/scripted/script.h"
#include "support/home_test.h"

namespace pan {
namespace {

TEST(FlashSalePick, TheLeastOwnedItemWinsAndTheLastOfEquals) {
  using flash_sale::Candidates;
  EXPECT_EQ(flash_sale::GetIdOfSmallestQuantity({{1, 5}, {2, 1}, {3, 4}}), 2);
  // Items 1 and 3 tie at 0 owned and the later one wins, so the order of the candidates matters.
  EXPECT_EQ(flash_sale::GetIdOfSmallestQuantity({{1, 0}, {2, 3}, {3, 0}}), 3);
  EXPECT_EQ(flash_sale::GetIdOfSmallestQuantity({{7, 2}}), 7);
  EXPECT_EQ(flash_sale::GetIdOfSmallestQuantity({}), 0);
}

class FlashSaleTest : public HomeTest {
 protected:
  FlashSaleTest() { Script::Get().store = StoreOutcome::Complete; }

  /// Comes back from a won level in which those boosters were used, and returns the product of the sale, if any.
  std::string ReturnFromWin(std::vector<int> boosters) {
    LevelDataController::instance->playedLevelData =
        PlayedLevelData{.chapter = 2, .id = 6, .result = 1, .UsedBoosterList = std::move(boosters)};
    // Without a sale there is no panel to look up, so the empty string is returned before the
    // wait.
    if (!FindComponent<FlashSaleController>()->CanShowFlashSale()) return "";
    driver->Wait(kSettled);
    return FindComponent<FlashSalePanelController>()->node.GetInChildren<PurchaseButton>()->ProductId();
  }
};

TEST_F(FlashSaleTest, TheBoosterUsedAndTheRankPickThePanel) {
  struct Case {
    std::vector<int> boosters;
    int rank;
    std::string product;
  };
  // The player owns one anti-overcook and no instant cook; among the items of the table, the last unowned one.
  ShowMapAfter({2, 6});
  Data().AddItem(ItemId::kAntiOvercook, 1);
  // In the first case two boosters compete: one anti-overcook is owned against no instant cook, so
  // the instant cook decides.
  for (const Case& c : {Case{{ItemId::kAntiOvercook, ItemId::kInstantCook}, 0, "flashsale301"},
                        Case{{ItemId::kAntiOvercook}, 2, "flashsale102"}, Case{{ItemId::kAutoServe}, 5, "flashsale403"},
                        Case{{}, 1, "flashsale101"}}) {
    Data().SetRank(c.rank);
    prefs::kFlashSale.Set(0);
    EXPECT_EQ(ReturnFromWin(c.boosters), "com.ruvo.cooking.zentrova." + c.product) << c.product;
    while (!driver->Panels().empty()) Back();
    while (!driver->Panels().empty()) Back();
  }
}

TEST_F(FlashSaleTest, ASaleBoughtIsGrantedOnceAndRestsADayTwoWhenLeft) {
  ShowMapAfter({2, 6});
  const int rubies = Data().Ruby();
  ASSERT_EQ(ReturnFromWin({ItemId::kDoubleGold}), "com.ruvo.cooking.zentrova.flashsale201");
  Tap("Buy");
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 20);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kDoubleGold), 2);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kExtraTime), 2);
  EXPECT_EQ(Data().Rank(), 1);
  EXPECT_EQ(IntPref("com.ruvo.cooking.zentrova.flashsale201").Get(), 1);
  EXPECT_EQ(prefs::kFlashSaleWaitTime.Get(), kSecondsPerDay);

  ShowMapAfter({2, 6});
  EXPECT_EQ(ReturnFromWin({}), "") << "resting";
  // The 120 s on top put the clock clearly past the day's rest that the purchase began.
  driver->Skip(kSecondsPerDay + 120);
  ASSERT_NE(ReturnFromWin({}), "");
  // Leaving asks first.
  Tap("Close");
  EXPECT_TRUE(driver->Sees("Leave"));
  EXPECT_FALSE(driver->CanTap("Close")) << "only the answers lead on";
  Tap("Stay");
  EXPECT_FALSE(driver->Sees("Leave"));
  Tap("Close");
  Tap("Yes");
  EXPECT_THAT(driver->Panels(), testing::Not(testing::Contains(testing::HasSubstr("FlashSale"))));
  EXPECT_EQ(prefs::kFlashSaleWaitTime.Get(), 2 * kSecondsPerDay);
}

TEST_F(FlashSaleTest, NoSaleBeforeTheFifthLevelOfTheSecondRestaurant) {
  // ReturnFromWin still reports level 6 as played, so the progress of 2-4 set here is what holds
  // the sale back.
  ShowMapAfter({2, 4});
  EXPECT_EQ(ReturnFromWin({ItemId::kAntiOvercook}), "");
}

}  // namespace
}  // namespace pan
