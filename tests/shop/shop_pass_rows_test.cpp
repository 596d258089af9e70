/*
 * Drives the shop from the menu to check when a pass's row and card appear, what buying through
 * the row does, and how the cards push the packs along the full shelf. The kSellers table takes
 * three passes through the same steps, and Put gives a pass one State by writing its settings and
 * keys. Those values outlive a single visit to the shop, so the loops switch a pass off before
 * they go on to the next one. Free rubies may be offered when the shop closes, and the tests clear
 * that panel before they tap anything else.
 */
#include "shop/shop_pass_rows.h"

#include "core/time/time_stamp.h"
#include "engine/scene/template.h"
#include "events/passes/pass_cell.h"
#include "events/passes/pass_data_controllers.h"
#include "events/passes/pass_keys.h"
#include "events/passes/pass_panel.h"
#include "events/passes/premium_pass_panel.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "support/home_test.h"

namespace pan {
namespace {

struct Seller {
  PassId pass;
  // Called at each use, because the table is built before any test runs and so can't hold the
  // controllers themselves.
  Pass& (*data)();
  const char* row;
  const char* card;
  const char* offer;
  /// The pack whose slot its card takes in the short list.
  const char* slot;
};

const std::vector<Seller> kSellers{
    {PassId::EventPass, []() -> Pass& { return *EventPassDataController::instance; }, "EventPassRow", "EventPassCard",
     "EventPassPremiumPanel", "ShopRubies0/Pack1"},
    {PassId::ChristmasNight, []() -> Pass& { return *ChristmasNightDataController::instance; }, "ChristmasNightRow",
     "ChristmasNightCard", "ChristmasNightPremiumPanel", "ShopRubies0/Pack2"},
    {PassId::EasterDayPass, []() -> Pass& { return *EasterDayPassDataController::instance; }, "EasterDayPassRow",
     "EasterDayPassCard", "EasterDayPassPremiumPanel", "ShopRubies0/Pack3"},
};

/// How far a pass is from being on sale.
enum class State { OnSale, Off, NotIntroduced, Bought, Ended, OutsideItsDays };

class ShopPassRowsTest : public HomeTest {
 protected:
  // Writes the same six values whatever the state, so nothing lingers from the state before. Each
  // state but OnSale spoils a single condition: OutsideItsDays, for instance, only moves the start
  // to 2090, so that the period has yet to begin.
  static void Put(const Seller& seller, State state) {
    Pass& pass = seller.data();
    pass.settings.active = state != State::Off;
    pass.settings.dayStart = state == State::OutsideItsDays ? "2090/1/1" : "2000/1/1";
    pass.settings.dayEnd = "2100/1/1";
    pass.hasShow.Set(state == State::NotIntroduced ? 0 : 1);
    KeysOf(seller.pass).buyPack->Set(state == State::Bought ? 1 : 0);
    ShopKeysOf(seller.pass).setActiveFalse.Set(state == State::Ended ? 1 : 0);
  }
  /// In a menu of its own, since the menu reads the passes' settings when it loads.
  void OpenShop(const Seller& seller, State state) {
    lab::EnterQuietMenu(*driver);
    // Has to follow the entry into the menu, whose loading would otherwise replace these settings.
    Put(seller, state);
    Tap("ShopButton");
  }
  bool Shows(std::string_view name) {
    // A node that doesn't exist and one that is switched off both count as not shown.
    const Ref<Node> node = FindNode(name);
    return node && node->IsActive();
  }
  void CloseShop() {
    Back();
    // The offer of free rubies would otherwise lie over the menu and be in the way of the next tap
    // on the shop button.
    if (driver->Sees("FreeRubyPanel")) Back();
  }
};

TEST_F(ShopPassRowsTest, ARowAndACardShowOnlyWhileTheirPassIsOnSale) {
  lab::PassLevelsUpTo({1, 10});
  struct Case {
    State state;
    bool row;
    bool card;
  };
  // The event pass's row asks neither whether the player's period was ended nor, for a pass that is on, the days.
  for (const Seller& seller : kSellers) {
    const bool isEventPass = seller.pass == PassId::EventPass;
    for (const Case c : {Case{State::OnSale, true, true}, Case{State::Off, false, false},
                         Case{State::NotIntroduced, false, false}, Case{State::Bought, false, false},
                         Case{State::Ended, isEventPass, false}, Case{State::OutsideItsDays, isEventPass, false}}) {
      OpenShop(seller, c.state);
      EXPECT_EQ(Shows(seller.row), c.row) << seller.row << " in state " << static_cast<int>(c.state);
      // The row is looked up on the tab the shop opens on, the card on the ruby tab, hence the
      // check on either side of this tap.
      Tap("RubiesTab");
      EXPECT_EQ(Shows(seller.card), c.card) << seller.card << " in state " << static_cast<int>(c.state);
      // Card and pack share one place, so exactly one of them may show: the event pass on sale
      // hides Pack1, and in the other states Pack1 is back.
      EXPECT_EQ(Shows(seller.slot), !c.card) << seller.card << " takes its pack's slot";
      CloseShop();
    }
    // Leaves the next seller to be judged with this pass out of the shop.
    Put(seller, State::Off);
  }
}

TEST_F(ShopPassRowsTest, ARowOpensItsPassOfferWhosePurchaseAloneMarksThePassBoughtOnce) {
  lab::PassLevelsUpTo({1, 10});
  for (const Seller& seller : kSellers) {
    OpenShop(seller, State::OnSale);
    Tap(seller.row + std::string("/Buy"));
    EXPECT_THAT(driver->Panels(), testing::ElementsAre(seller.offer)) << "the shop makes way for the offer";

    Script::Get().store = StoreOutcome::Cancel;
    Tap(std::string(seller.offer) + "/Body/Buy");
    EXPECT_FALSE(KeysOf(seller.pass).IsBought());
    // Taken after the cancelled order and before the completed one, so that the sum below holds
    // only if the price was added once.
    const float spent = Data().gameData.userIapValue;
    Script::Get().store = StoreOutcome::Complete;
    Tap(std::string(seller.offer) + "/Body/Buy");
    EXPECT_TRUE(KeysOf(seller.pass).IsBought()) << seller.offer;
    const std::string& product = Template(seller.offer).Inspect<PremiumPassPanel>().Product();
    EXPECT_FLOAT_EQ(Data().gameData.userIapValue, spent + IAPPackHelper::GetPackPrice(product)) << "paid once";
    driver->Wait(1);
    // The shop may or may not stand open again after the purchase; both ways must end at the bare
    // menu.
    if (driver->Sees("ShopPopup")) CloseShop();
    if (driver->Sees("FreeRubyPanel")) Back();

    // Bought, the pass is no longer offered, even in the same menu visit.
    Tap("ShopButton");
    EXPECT_FALSE(Shows(seller.row));
    Tap("RubiesTab");
    EXPECT_FALSE(Shows(seller.card));
    CloseShop();
    // Only the setting is changed here. Put with State::Off would also clear the bought mark,
    // which the check after Kill() still needs for all three passes.
    seller.data().settings.active = false;
  }
  Kill();
  for (const Seller& seller : kSellers) EXPECT_TRUE(KeysOf(seller.pass).IsBought()) << "saved with the purchase";
}

TEST_F(ShopPassRowsTest, AnEventPassBoughtFromTheShopShowsItsReachedPremiumClaims) {
  constexpr double kDays = 86400;
  lab::PassLevelsUpTo({1, 10});
  OpenShop(kSellers[0], State::OnSale);
  const PassKeys& keys = KeysOf(PassId::EventPass);
  keys.Data().points.Set(14);
  keys.hash.Set(static_cast<float>(TimeStamp::LocalNow() + 10 * kDays));
  // Opens the pass panel, reads the premium claim of its first cell and closes the panel again.
  // The answer is kept in a variable because the cell has to be read while the panel is still
  // open.
  const auto reachedClaim = [&] {
    const Ref<Node> panel = Menu().OpenPopup(Template("EventPassPanel"));
    driver->Wait(kSettled);
    const bool shows = panel->Require<PassPanelController>().Cells().at(0)->node.At("Vip/Claim").IsActiveSelf();
    Back();
    return shows;
  };
  Tap("EventPassRow/Buy");
  Script::Get().store = StoreOutcome::Complete;
  Tap("EventPassPremiumPanel/Body/Buy");
  if (driver->Sees("FreeRubyPanel")) Back();
  EXPECT_TRUE(reachedClaim());
}

// The event pass's card leads the shelf of every pack, which then opens at its head; a seasonal card beside it.
TEST_F(ShopPassRowsTest, TheShelfOpensAtTheEventPassCardWhichTheOtherCardsLineUpWith) {
  ShowMapAfter({1, 7});
  constexpr float kRoom = PackShopPassCard::kFullShopShift;
  const auto shelf = [&](std::string_view name) { return FindNode("ShopAllRubies/Content/" + std::string(name)); };
  const auto openShelf = [&] {
    Tap("ShopButton");
    Tap("RubiesTab");
    Tap("More");
  };
  openShelf();
  // The place of Pack1 with no card on the shelf, from which the later shifts are measured.
  const float pack1 = shelf("Pack1")->position.x;
  CloseShop();

  Put(kSellers[0], State::OnSale);
  openShelf();
  EXPECT_FLOAT_EQ(FindNode("ShopAllRubies/Content")->position.x, 0) << "opens at the card";
  EXPECT_TRUE(shelf("EventPassCard")->IsActive());
  EXPECT_TRUE(shelf("Pack1")->IsActive()) << "the full shelf keeps every pack";
  EXPECT_FLOAT_EQ(shelf("Pack1")->position.x, pack1 + kRoom);
  const float head = shelf("EventPassCard")->position.x;
  EXPECT_LT(head, shelf("Pack1")->position.x);
  CloseShop();

  // The event pass is still on sale from the step before, so two cards now stand ahead of the
  // packs and Pack1 moves by two rooms.
  Put(kSellers[1], State::OnSale);
  openShelf();
  EXPECT_FLOAT_EQ(shelf("ChristmasNightCard")->position.x, head) << "the seasonal card takes the head";
  EXPECT_FLOAT_EQ(shelf("EventPassCard")->position.x, head + kRoom);
  EXPECT_FLOAT_EQ(shelf("Pack1")->position.x, pack1 + 2 * kRoom);
  CloseShop();

  // With the event pass's card gone the packs move back by one room, though the seasonal card
  // stays. That card alone doesn't make the shelf open at 0.
  Put(kSellers[0], State::Ended);
  openShelf();
  EXPECT_FLOAT_EQ(FindNode("ShopAllRubies/Content")->position.x, -352) << "past the first card without the pass's";
  EXPECT_FLOAT_EQ(shelf("ChristmasNightCard")->position.x, head);
  EXPECT_FLOAT_EQ(shelf("Pack1")->position.x, pack1 + kRoom);
}

}  // namespace
}  // namespace pan
