/*
 * Drives the reward panel through offers, claims and videos, and checks what the player ends up
 * owning. Each test hands an offer to Init, directly or through Offer, then closes or claims it by
 * a tap or a call. Gold and rubies start at zero, so the sums at the end are exactly what was paid
 * out.
 */
#include "core/rewards/reward_flight.h"
#include "core/rewards/reward_panel_controller.h"
#include "platform/scripted/script.h"
#include "support/panel_test.h"

namespace pan {
namespace {

class RewardPanelTest : public PanelTest {
 protected:
  RewardPanelTest() { Data().GetGameData().gold = Data().GetGameData().ruby = 0; }

  void Offer(RewardOffer offer) {
    panel.Init(std::move(offer));
    driver->Wait(0.6);
  }

  // Must stay above the panel: members are initialised in this order, and the panel's instance is
  // taken from the layout shown here.
  Node& root = Show(R"(<RewardPanel name="Rewards"/>)");
  RewardPanelController& panel = *RewardPanelController::instance;
};

TEST_F(RewardPanelTest, ClosingClaimsEveryKindOfRewardOnceAndSaves) {
  const int puddings = Data().GetItemQuantity(ItemId::kPudding);
  int claims = 0;
  // Amounts pair with ids by position: three puddings, four rubies at index 5, and none for the
  // last id, 7. Gold, instant cooking and the seven ids make nine rewards, yet eight cells appear.
  Offer({.goldAmount = 50,
         .itemIds = {ItemId::kPudding, 40, 9, RewardId::kEnergyMaximum, RewardId::kEasterSkin, RewardId::kRuby, 7},
         .itemAmounts = {3, 0, 0, 0, 0, 4},
         .closeCallBack = [&] { ++claims; },
         .unlimitInstantCook = 10});
  EXPECT_EQ(root.At("TopRow").ChildCount(), 4);
  EXPECT_EQ(root.At("BottomRow").ChildCount(), 4);
  EXPECT_EQ(Data().Gold(), 0);

  // Closing twice and then claiming must pay once, which the counter and the balances below
  // confirm.
  panel.OnHide();
  panel.OnHide();
  panel.OnClickClaim();
  EXPECT_EQ(root.ChildCount(), 3) << "the pudding and the border fly";
  driver->Wait(1);
  EXPECT_EQ(root.ChildCount(), 1);
  EXPECT_FALSE(panel.IsShowingPanel());
  EXPECT_EQ(claims, 1);

  // A new launch reads the save, so the checks below cover what was stored and not just the record
  // in memory.
  Launch();
  EXPECT_EQ(Data().Gold(), 50);
  EXPECT_EQ(Data().Ruby(), 4);
  EXPECT_EQ(Data().Energy(), 8);
  EXPECT_EQ(Data().GetItemQuantity(ItemId::kPudding), puddings + 3);
  EXPECT_TRUE(Data().IsUnlimitedInstantCook());
  EXPECT_TRUE(Data().HasUnlockAvatar(40));
  EXPECT_TRUE(Data().HasUnlockCustomerSkin(RewardId::kEasterSkin));
  EXPECT_THAT(Data().GetGameData().borderCollection, testing::Contains(9));
}

TEST_F(RewardPanelTest, OnlyAFinishedVideoDoublesAndClaims) {
  PassLevels(1, 3);
  Offer({.rubyAmount = 10, .unlimitEnergyTime = 30, .canDouble = true, .adsName = "default"});
  // The skipped video comes first and must leave the panel open and unpaid. The finished one then
  // pays double: 10 rubies become 20, and 30 minutes become 60, or 3600 seconds.
  for (const AdOutcome outcome : {AdOutcome::Skip, AdOutcome::Complete}) {
    Script::Get().ad = outcome;
    driver->Tap("Double");
    driver->Wait(2);
    EXPECT_EQ(panel.IsShowingPanel(), outcome == AdOutcome::Skip);
  }
  EXPECT_EQ(Data().Ruby(), 20);
  EXPECT_EQ(Data().GetUnlimitedEnergyTime(), 3600);
}

TEST_F(RewardPanelTest, AnOpeningLosesNothingOfTheOneBefore) {
  Offer({.goldAmount = 1, .closeCallBack = [&] { panel.Init({.goldAmount = 100}); }});
  // Opening over the first offer claims its 1 gold, and that claim's callback opens a third offer
  // of 100. The offers of 10 and 100 are then both waiting, so two taps bring 1 + 10 + 100 = 111.
  Offer({.goldAmount = 10});
  EXPECT_EQ(Data().Gold(), 1);
  EXPECT_EQ(root.At("TopRow").ChildCount(), 1);

  driver->Tap("Claim");
  driver->Wait(1);
  EXPECT_EQ(Frame().StackLenght(), 1);
  driver->Tap("Claim");
  EXPECT_EQ(Data().Gold(), 111);
  EXPECT_EQ(Frame().StackLenght(), 0);
}

TEST_F(RewardPanelTest, AnIconLandsThoughOneFrameCarriesItPastItsTarget) {
  const Ref<Node> icon = root.AddChild("Icon");
  panel.StartRoutine(IMove(icon, {900, 500}, /*speed=*/100));
  driver->Wait(0.2);
  // The reference turns false once its node is gone, so the flight ended instead of overshooting
  // and going on.
  EXPECT_FALSE(icon);
}

}  // namespace
}  // namespace pan
