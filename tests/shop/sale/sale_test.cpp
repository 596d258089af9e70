/*
 * Walks the sale's schedule through chosen moments, then checks in the running menu that the
 * button, the panel and the store follow it. The schedule keeps its state in preferences, with a
 * stamp and a bought mark for a product, so what a moment offers depends on the moments asked
 * about before it. The scheduler in the menu takes its offer from those stamps, the panel counts
 * down the same showing, and a completed order sets the bought mark. The menu tests have to pass
 * levels and enter the quiet menu before they look for the button or open a panel.
 */
#include "core/prefs.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "lab/menu_visit.h"
#include "menu/home/menu_gates.h"
#include "platform/scripted/script.h"
#include "shop/iap_pack_helper.h"
#include "shop/offer_clock.h"
#include "shop/sale/pack_panel_controller.h"
#include "shop/sale/packs_logic_controller.h"
#include "shop/sale/sale_schedule.h"
#include "shop/starter/starter_pack_controller.h"
#include "support/player_test.h"

namespace pan {
namespace {

const std::string kPrefix = "com.ruvo.cooking.zentrova.";
// Each list holds one stage, and a tier's products stand at the same place in all three: tier 1
// runs through sale1, sale1lv1 and sale1lv2.
const SaleTiers kTiers{{kPrefix + "sale1", kPrefix + "sale2", kPrefix + "sale3"},
                       {kPrefix + "sale1lv1", kPrefix + "sale2lv1", kPrefix + "sale3lv1"},
                       {kPrefix + "sale1lv2", kPrefix + "ruby4sale80", kPrefix + "sale3lv2"}};
// Stamps are stored as floats, which lie 64 s apart at this size. 900,000,000 is a multiple of 64,
// as are a day and half a day, so a stamp at the exact start of a stage is not moved by rounding.
constexpr double kStart = 900'000'000;
constexpr double kDay = 86400;
constexpr double kHalfDay = 43200;

class SaleTest : public PlayerTest {
 protected:
  // Planning also writes: it stamps a showing and sets marks in the preferences, so a test has to
  // ask in the order of time, and a call whose result is dropped still starts the chain.
  static SaleOffer At(int tier, double now) { return PlanSale(kTiers, tier, now); }

  static void Buy(const std::string& product) { prefs::SaleBought(product).Set(1); }
};

TEST_F(SaleTest, APlayerWhoNeverBuysSeesOriginThenBothSalesThenTheOriginAgain) {
  EXPECT_TRUE(At(0, kStart).pack.empty()) << "tier 0 is offered nothing";

  struct Step {
    double at;
    std::string pack;
    int index;
  };
  // Three whole days and three half days, 388800 s in all, for tier 1 and the next tier together.
  const double cycle = SaleCycleTime(kTiers, 1);
  EXPECT_EQ(cycle, kDay + kDay + kHalfDay + kHalfDay + kHalfDay + kDay) << "both tiers' stages, none bought";
  const Step steps[] = {
      {kStart, kPrefix + "sale1", 0},
      {kStart + kDay + 10, kPrefix + "sale1lv1", 1},
      {kStart + kDay + kHalfDay + 10, kPrefix + "sale1lv2", 2},
      // The second sale starts again each time that it has run out, until the cycle is over.
      {kStart + kDay + 2 * kHalfDay + 100, kPrefix + "sale1lv2", 2},
      {kStart + cycle + 100, kPrefix + "sale1", 0},
  };
  for (const Step& step : steps) {
    const SaleOffer offer = At(1, step.at);
    EXPECT_EQ(offer.pack, step.pack) << step.at - kStart;
    EXPECT_EQ(offer.index, step.index) << step.at - kStart;
    EXPECT_GT(offer.SecondsLeft(step.at), 0) << step.at - kStart;
    EXPECT_TRUE(offer.index == 0 ? offer.showsOriginLook : offer.showsSaleLook);
  }
}

TEST_F(SaleTest, AfterABuyTheNextTiersChainOpensItsOwnPanelsUntilATopTierBuyRestartsTheOwn) {
  At(2, kStart);
  Buy(kTiers.level1[1]);
  struct Step {
    double at;
    std::string pack;
    int index;
  };
  // Places 0 to 2 belong to the player's own tier and 3 to 5 to the next one, each in the order
  // origin, first sale, second sale.
  const Step steps[] = {
      {kStart + kDay + 10, kPrefix + "sale3", 3},
      {kStart + 2 * kDay + 10, kPrefix + "sale3lv1", 4},
      {kStart + 2 * kDay + kHalfDay + 10, kPrefix + "sale3lv2", 5},
  };
  for (const Step& step : steps) {
    const SaleOffer offer = At(2, step.at);
    EXPECT_EQ(offer.pack, step.pack);
    EXPECT_EQ(offer.index, step.index);
    EXPECT_EQ(SalePanelTier(offer, 2), 2) << "the panel sells the product counted down";
  }

  Buy(kTiers.level2[2]);
  // Buying sale3lv2, the last stage of the top tier, sends the player back to sale2. The bought
  // mark and the old stamp checked below are cleared with it, so that they can't steer the new
  // run.
  const SaleOffer restarted = At(2, kStart + 3 * kDay + 20);
  EXPECT_EQ(restarted.pack, kPrefix + "sale2");
  EXPECT_TRUE(restarted.showsSaleLook);
  EXPECT_EQ(prefs::SaleBought(kTiers.level2[2]).Get(), 0);
  EXPECT_EQ(prefs::SaleStamp(kTiers.level1[1]).Get(), 0);
}

TEST_F(SaleTest, TheMarkerSaleMakesTheNextOriginWindowShowBothLooks) {
  At(2, kStart);
  EXPECT_EQ(At(2, kStart + kDay + 10).index, 1);
  // For tier 2 the product of the second sale is itself the marker, and planning it sets the
  // preference checked below, which outlasts this showing.
  const SaleOffer marker = At(2, kStart + kDay + kHalfDay + 100);
  ASSERT_EQ(marker.pack, std::string(kShowBothMarker));
  EXPECT_EQ(prefs::kShowXYZ.Get(), 1);

  const double nextCycle = kStart + SaleCycleTime(kTiers, 2) + 100;
  const SaleOffer both = At(2, nextCycle);
  EXPECT_TRUE(both.showsOriginLook && both.showsSaleLook);
  EXPECT_EQ(both.pack, std::string(kShowBothMarker)) << "the countdown follows the restarted sale";
  EXPECT_EQ(both.countdownLook, SaleOffer::kSaleLook);
}

TEST_F(SaleTest, CountdownsStopAtZeroAndTickEverySecondFromAFloatStamp) {
  // 3903 s are 1 h 5 min 3 s: with hours present the short clock drops the seconds, while 303 s
  // keep them.
  EXPECT_EQ(ShortClock(3903), "1h 5m ");
  EXPECT_EQ(ShortClock(303), "5m 3s");
  EXPECT_EQ(BlankClock(3903), " 01:05:03");
  EXPECT_EQ(BlankClock(303), " 05:03");
  EXPECT_EQ(LongClock(-40), "0m 0s");

  const SaleOffer offer = At(1, kStart);
  EXPECT_EQ(offer.SecondsLeft(kStart + 2 * kDay), 0);
  const double stored = prefs::SaleStamp(kTiers.origin[0]).Get();
  const SaleOffer reread = At(1, stored + 1000);
  const double now = stored + 1000;
  // The stamp is a float, but the time left has to be worked out in doubles: among floats 64 s
  // apart, one second more would change nothing or jump by about a minute.
  EXPECT_DOUBLE_EQ(reread.SecondsLeft(now) - reread.SecondsLeft(now + 1), 1) << "not in steps of a minute";
}

// A stamp is stored as a 32-bit float, which may put it up to half a minute ahead of the clock or behind it.
TEST_F(SaleTest, TheButtonAndThePanelShowOneTimeAndNeverMoreThanTheWholeShowing) {
  lab::PassLevelsUpTo({1, 14});
  lab::EnterQuietMenu(*driver);
  const auto scheduler = FindComponent<PacksLogicController>();
  const std::string& origin = kTiers.origin[0];
  const double life = IAPPackHelper::GetPackLifeTime(origin);
  // A stamp 40 s ahead of the clock would show the whole life plus 40 s if it were not capped; the
  // one 1000 s back is a showing under way.
  for (const double offset : {40.0, -1000.0}) {
    prefs::SaleStamp(origin).Set(static_cast<float>(TimeStamp::UtcNow() + offset));
    scheduler->reloadSale();
    ASSERT_EQ(scheduler->ActiveOffer().pack, origin);
    const Ref<Node> panel = Template("SalePack1").Instantiate(*FindNode("CanvasCamera"));
    driver->Wait(0.1);
    const double shown = scheduler->ActiveOffer().SecondsLeft(TimeStamp::UtcNow());
    EXPECT_LE(shown, life) << offset;
    EXPECT_EQ(FindNode("SalePack1/Body/Timer/Text")->Require<Label>().PlainText(), LongClock(shown)) << offset;
    // Closed and given time to go before the next round, whose label is looked up by the same
    // path.
    panel->Require<UIView>().OnHide();
    driver->Wait(1);
  }
}

TEST_F(SaleTest, TheSaleButtonSellsItsPackOnceAndOnlyOnCompletion) {
  lab::PassLevelsUpTo({1, 14});
  lab::EnterQuietMenu(*driver);
  ASSERT_TRUE(driver->CanTap("SaleButton/Origin")) << "a player with keys is offered the first tier";
  const int rubies = Data().Ruby();

  driver->Tap("SaleButton/Origin");
  driver->Until("SalePack1");
  Script::Get().store = StoreOutcome::Cancel;
  driver->TapWhenReady("$4.99");
  driver->Wait(1);
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_EQ(prefs::SaleBought(kTiers.origin[0]).Get(), 0);

  Script::Get().store = StoreOutcome::Complete;
  driver->Tap("$4.99");
  // The second tap follows at once; 250 rubies and a single price in the total show that it placed
  // no second order.
  driver->Tap("$4.99");
  driver->Wait(1);
  Kill();
  EXPECT_EQ(Data().Ruby(), rubies + 250);
  EXPECT_EQ(Data().GetItemQuantity(100000), 2);
  EXPECT_EQ(prefs::SaleBought(kTiers.origin[0]).Get(), 1);
  EXPECT_FLOAT_EQ(prefs::kUserIapValue.Get(), 4.99f);
}

TEST_F(SaleTest, AfterALevelAnOfferOpensByItselfOnlyOnceItsGapHasPassed) {
  lab::PassLevelsUpTo({1, 14});
  lab::EnterQuietMenu(*driver);
  const PacksLogicController& sale = *FindComponent<PacksLogicController>();
  struct Case {
    double hoursSinceLastOpened;
    int wins;
    int energy;
    bool starterStands;
    bool opens;
  };
  const Case cases[] = {
      {7, 0, 5, true, false},  // a quiet run waits twelve hours
      {13, 0, 5, true, true},   {7, 3, 5, true, true},
      {7, 0, 0, true, true},    {5, 3, 0, true, false},  // six hours in any run
      {13, 0, 5, false, false},                          // only with the starter pack standing
  };
  for (const Case& c : cases) {
    // Rounding to a float shifts the time by 32 s at most, little beside the full hour between the
    // cases and the limits of six and twelve hours.
    const float now = static_cast<float>(TimeStamp::UtcNow());
    prefs::kStarterPack.Set(c.starterStands ? now - kSecondsPerHour : 0);
    prefs::kStarterPackTimestamp.Set(now - c.hoursSinceLastOpened * kSecondsPerHour);
    prefs::kPackTimestamp.Set(now - c.hoursSinceLastOpened * kSecondsPerHour);
    PlayerClassifyController::instance->winCount = c.wins;
    Data().gameData.energy = c.energy;
    EXPECT_EQ(sale.CanOpenPackPanel(), c.opens) << c.hoursSinceLastOpened << " h, " << c.wins << " wins";
  }
}

TEST_F(SaleTest, TheBuyButtonWearsItsWelcomeLookForThreeDaysFromTheFirstVisit) {
  lab::PassLevelsUpTo({1, 14});
  lab::EnterQuietMenu(*driver);
  // 3.01 days lie about 14 minutes past the limit, more than the rounding of the stored stamp
  // could hide.
  for (const double daysAgo : {0.0, 3.01}) {
    prefs::kSaleRuby7.Set(TimeStamp::ToStored(TimeStamp::LocalNow() - daysAgo * kDay));
    const Ref<Node> panel = Template("SalePack1").Instantiate(*FindNode("CanvasCamera"));
    driver->Wait(1.5);
    EXPECT_EQ(driver->Sees("Buy/Sale"), daysAgo < 3) << daysAgo;
    EXPECT_EQ(driver->Sees("Buy/Normal"), daysAgo >= 3) << daysAgo;
    if (daysAgo < 3) {
      // Three days are 72 hours, so just after the visit the clock reads 71 hours and fifty-odd
      // minutes.
      EXPECT_THAT(FindNode("Buy/Welcome/Time")->Require<Label>().PlainText(), testing::StartsWith(" 71:5"));
    }
    panel->Require<UIView>().OnHide();
    driver->Wait(1);
  }
}

// The first visit's stamp is kept as a float, good to 64 s at this date; the countdown moves from its first frame.
TEST_F(SaleTest, TheWelcomeCountdownTicksOnceASecondFromTheFirstVisit) {
  lab::PassLevelsUpTo({1, 14});
  lab::EnterQuietMenu(*driver);
  ASSERT_NE(prefs::kSaleRuby7.Get(), 0) << "stamped by the first visit";
  Template("SalePack1").Instantiate(*FindNode("CanvasCamera"));
  std::vector<std::string> shown;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    driver->Step();
    const std::string text = FindNode("Buy/Welcome/Time")->Require<Label>().PlainText();
    if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  // Three seconds of frames cross two or three changes of the second, depending on where in a
  // second the first frame falls, hence three or four texts.
  ASSERT_THAT(shown.size(), testing::AnyOf(3u, 4u)) << testing::PrintToString(shown);
  EXPECT_THAT(shown.front(), testing::StartsWith(" 71:5"));
}

TEST_F(SaleTest, EachPanelSellsWhatTheCatalogueListsForItsProduct) {
  const Packs catalogue = IAPPackHelper::Catalogue();
  for (const char* name : {"SalePack1", "SalePack1Level1", "SalePack1Level2", "SalePack2", "SalePack2Level1",
                           "SalePack2Level2", "SalePack3", "SalePack3Level1", "SalePack3Level2"}) {
    // Read from the template without opening the panel, so no menu, stamp or running offer is
    // needed here.
    const PackPanelController& panel = Template(name).Inspect<PackPanelController>();
    const Pack* pack = catalogue.GetPackById(panel.PackId());
    ASSERT_TRUE(pack) << name;
    EXPECT_GT(pack->lifeTime, 0) << name;
    const PackContents listed = PackContents::Of(*pack);
    const PackContents sold = panel.Contents();
    EXPECT_EQ(sold.rubies, listed.rubies) << name;
    EXPECT_EQ(sold.unlimitedMinutes, listed.unlimitedMinutes) << name;
    EXPECT_EQ(sold.itemIds, listed.itemIds) << name;
    EXPECT_EQ(sold.itemAmounts, listed.itemAmounts) << name;
  }
}

TEST_F(SaleTest, TheSaleIsHiddenWhenItsRemoteSwitchIsOff) {
  Launch({{"sale_pack", R"({"isactive": false})"}});
  lab::PassLevelsUpTo({1, 14});
  lab::EnterQuietMenu(*driver);
  // At the same progress the button can be tapped in the purchase test above, so the switch alone
  // accounts for its absence.
  EXPECT_FALSE(driver->Sees("SaleButton"));
}

}  // namespace
}  // namespace pan
