/*
 * Buys the premium offers through a scripted store and checks which pass's track unlocks. Buy sets
 * the store's next answer and then taps the offer's button, and Bought reads the stored result for
 * all three passes at once. The later tests open the offer from the event pass's panel, to follow
 * the refresh of the cells and the back stack, and close one as if it had been opened from the
 * shop.
 */
#include "events/passes/premium_pass_panel.h"

#include "core/time/time_stamp.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "events/passes/pass_cell.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_panel.h"
#include "platform/scripted/script.h"
#include "platform/store.h"
#include "support/home_test.h"

namespace pan {
namespace {

struct Offer {
  PassId pass;
  const char* panel;
};

// The order matters: Bought lists its values in it, so entry i belongs to offer i.
const std::vector<Offer> kOffers{
    {PassId::EventPass, "EventPassPremiumPanel"},
    {PassId::ChristmasNight, "ChristmasNightPremiumPanel"},
    {PassId::EasterDayPass, "EasterDayPassPremiumPanel"},
};

class PremiumPassPanelTest : public HomeTest {
 protected:
  PremiumPassPanelTest() { ShowMapAfter({1, 8}); }

  // The reference is used only while the offer is open, since a purchase or a close takes the
  // popup away.
  PremiumPassPanel& Open(const char* name) {
    const Ref<Node> panel = Menu().OpenPopup(Template(name));
    driver->Wait(kSettled);
    return panel->Require<PremiumPassPanel>();
  }
  static std::vector<int> Bought() {
    std::vector<int> bought;
    for (const Offer& offer : kOffers) bought.push_back(KeysOf(offer.pass).buyPack->Get());
    return bought;
  }
  // Stores a time ten days ahead before opening, because a pass panel whose cycle has ended closes
  // itself. The offer is opened with the panel's own button, which puts it above the panel.
  void OpenOverPassPanel() {
    constexpr double kDays = 86400;
    KeysOf(PassId::EventPass).hash.Set(static_cast<float>(TimeStamp::LocalNow() + 10 * kDays));
    const Ref<Node> pass = Menu().OpenPopup(Template("EventPassPanel"));
    driver->Wait(kSettled);
    pass->Require<PassPanelController>().BTN_Click_OpenGoldPass();
    driver->Wait(kSettled);
  }
  void Buy(const char* panel, StoreOutcome outcome) {
    // Must come before the tap, as the purchase that the tap starts is answered with this outcome.
    Script::Get().store = outcome;
    Tap(std::string(panel) + "/Body/Buy");
  }
};

TEST_F(PremiumPassPanelTest, OnlyTheCompletedPurchaseOfItsOwnProductUnlocksItsOwnTrack) {
  for (size_t i = 0; i < kOffers.size(); ++i) {
    const Offer& offer = kOffers[i];
    PremiumPassPanel& panel = Open(offer.panel);
    // Read afresh for each offer, since earlier rounds leave their tracks bought: the second goes
    // from 1, 0, 0 to 1, 1, 0. Comparing the whole list also catches a purchase that unlocks
    // another pass.
    std::vector<int> expected = Bought();

    for (const StoreOutcome outcome : {StoreOutcome::Cancel, StoreOutcome::Fail}) {
      Buy(offer.panel, outcome);
      EXPECT_EQ(Bought(), expected) << offer.panel;
      EXPECT_TRUE(driver->Sees(offer.panel)) << "an offer not bought stays open";
    }
    // Another product bought while the offer is open grants nothing here.
    Script::Get().store = StoreOutcome::Complete;
    // Goes straight to the store, past the offer's button, so the open offer sees a completed
    // purchase that is not its own.
    Store::Get().Purchase("com.ruvo.cooking.zentrova.ruby1", ToJson(OrderGrant{}), [](PurchaseStatus) {});
    driver->Wait(kSettled);
    EXPECT_EQ(Bought(), expected);
    EXPECT_TRUE(Store::Get().HasProduct(panel.Product())) << "the catalogue sells " << panel.Product();

    Buy(offer.panel, StoreOutcome::Complete);
    expected[i] = 1;
    EXPECT_EQ(Bought(), expected) << offer.panel;
    EXPECT_FALSE(driver->Sees(offer.panel)) << "a purchase closes the offer";
  }
  // The values are read after the kill, so they must have been saved by the purchases themselves.
  Kill();
  EXPECT_THAT(Bought(), testing::Each(1)) << "a game killed just after the purchases keeps them";
}

TEST_F(PremiumPassPanelTest, BoughtOverThePassPanelItsLocksOpenAndTheReachedClaimsFollowAMomentLater) {
  KeysOf(PassId::EventPass).Data().points.Set(14);
  OpenOverPassPanel();
  const PassCellController& first = *FindComponent<PassPanelController>()->Cells().at(0);
  Node& claim = first.node.At("Vip/Claim");
  ASSERT_FALSE(claim.IsActiveSelf());

  Buy("EventPassPremiumPanel", StoreOutcome::Complete);
  // Checked right after the tap, when the lock is already playing its animation but the claim is
  // still hidden.
  EXPECT_EQ(first.node.At("Vip/Lock1").Require<Animator>().Current(), "Unlock");
  EXPECT_FALSE(claim.IsActiveSelf()) << "the claim waits for the locks";
  driver->Wait(2);
  EXPECT_TRUE(claim.IsActiveSelf());
}

TEST_F(PremiumPassPanelTest, ClosingOverThePassPanelLeavesThePassPanelOnTheBackStack) {
  OpenOverPassPanel();
  // Listed from the bottom of the stack to the top.
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("EventPassPanel", "EventPassPremiumPanel"));

  Tap("EventPassPremiumPanel/Body/Close");
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("EventPassPanel"));
  Back();
  EXPECT_THAT(driver->Panels(), testing::IsEmpty()) << "the back key closes the pass panel, which is still stacked";

  // Bought over the pass panel, which goes before its cells are refreshed: nothing is left to update.
  OpenOverPassPanel();
  Buy("EventPassPremiumPanel", StoreOutcome::Complete);
  EXPECT_THAT(driver->Panels(), testing::ElementsAre("EventPassPanel"));
  // Goes back before the delayed refresh of the cells is due; the wait then runs past that moment.
  Back();
  driver->Wait(3);
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());
  EXPECT_EQ(KeysOf(PassId::EventPass).buyPack->Get(), 1);
}

TEST_F(PremiumPassPanelTest, AnOfferOpenedFromTheShopHandsBackToTheShopsRubies) {
  PremiumPassPanel& panel = Open("ChristmasNightPremiumPanel");
  // Set by hand before the close, which is where the flag decides that the shop opens on its
  // rubies.
  panel.isOpenInShop = true;
  Tap("ChristmasNightPremiumPanel/Body/Close");
  ASSERT_TRUE(ShopController::instance->IsOpen());
  EXPECT_EQ(ShopController::instance->Tab(), ShopTab::Rubies);
}

}  // namespace
}  // namespace pan
