/*
 * Opens the restaurant's detail panel and the popups around it, and checks what they show, sell
 * and pay out. The tests prepare a save with Reach or OpenAfter, act through driver taps or direct
 * calls on the menu, and then read stock, gold, rubies and the open panels. Several repeat one
 * action a varying number of frames after another, because a panel that is still opening or
 * closing can react differently from one at rest. The milestone boxes have a second fixture that
 * can kill and relaunch the game, to see what a save keeps.
 */
#include "core/find_in.h"
#include "core/widgets/simple_scroll_snap.h"
#include "menu/boosters/boots_sale_panel.h"
#include "menu/boosters/level_detail_panel.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/detail/level_reward_progress.h"
#include "menu/detail/upgrade_with_ruby_panel.h"
#include "menu/zones/zone_table.h"
#include "platform/scripted/script.h"
#include "progression/upgrades/upgrade_controller.h"
#include "shop/shop_controller.h"
#include "support/home_test.h"
#include "support/level_list_test.h"

namespace pan {
namespace {

class DetailPanelTest : public LevelListTest {
 protected:
  // Opens a popup directly from its template, without the screens that normally lead to it, and
  // returns the component the test wants to drive.
  template <class Popup>
  Popup& Make(const char* name) {
    return Menu().OpenPopup(Template(name))->Require<Popup>();
  }
  static int Stock(int item) { return Data().GetItemQuantity(item); }
  // AddItem takes a difference, so the wanted amount is turned into one: going from 5 to 2 adds
  // -3.
  static void SetStock(int item, int amount) { Data().AddItem(item, amount - Stock(item)); }
};

TEST_F(DetailPanelTest, DoesNotOpenOnceThePlayerIsLeavingForAnotherZone) {
  // Each round leaves for the other zone one frame later than the last, from 0 to 7 frames after
  // the panel was asked for.
  for (int frames = 0; frames < 8; ++frames) {
    Reach(5);
    Menu().OnOpenMaxResInZone();
    driver.Step(frames);
    const Ref<DetailPanelController> panel = Menu().detailPanel;
    // While the zone changes, the panel may vanish with its scene but may not switch between open
    // and closed. After the 60 frames it must be gone, which the emptied Ref shows.
    const bool wasOpen = panel->IsOpen();
    EnterZone(0);
    for (int frame = 0; frame < 60; ++frame, driver.Step()) ASSERT_TRUE(!panel || panel->IsOpen() == wasOpen) << frames;
    ASSERT_FALSE(panel);
  }
}

TEST_F(DetailPanelTest, AnUpgradeScreenGoesAtOnceWhenAnotherRestaurantIsChosen) {
  OpenAfter(5);
  Tap("StationsTab");
  ASSERT_TRUE(driver.CanTap("Item1100"));
  // The restaurant changes underneath the open upgrade screen. A single frame after the reopening,
  // the first restaurant's item must no longer take a tap.
  Data().currentChapter = 2;
  Menu().detailPanel->OpenDetailPanel(MenuTab::kLevels);
  driver.Step();
  EXPECT_FALSE(driver.CanTap("Item1100"));
}

TEST_F(DetailPanelTest, UpgradeTabsComeWithTheThirdLevelAndHoldOneViewAtATime) {
  OpenAfter(2);
  EXPECT_FALSE(driver.CanTap("StationsTab"));
  EXPECT_FALSE(driver.CanTap("AddStage"));

  OpenAfter(3);
  // Each tab is tapped twice, since a second tap on the tab already shown must not add a second
  // upgrade view.
  for (const char* tab : {"StationsTab", "StationsTab", "IngredientsTab", "IngredientsTab"}) {
    Tap(tab);
    EXPECT_EQ(FindComponents<UpgradeController>().size(), 1) << tab;
    EXPECT_FALSE(driver.CanTap("Stages/Play"));
    EXPECT_TRUE(driver.Sees("CoinHolder"));
  }
  Tap("LevelsTab");
  EXPECT_FALSE(FindComponent<UpgradeController>());
  EXPECT_EQ(Selected(), 4);
}

TEST_F(DetailPanelTest, SurvivesTheBackKeyAndReopeningAtAnyMoment) {
  Reach(4);
  // With this delay set, closing the panel does not bring up the free gold offer, which would
  // otherwise count as an open panel below.
  Data().timeDelayCoinRV = kSecondsPerHour;
  // The same number of frames is used twice: first between opening and the back key, then between
  // the back key and the reopening.
  for (const int frames : {0, 3, 8, 14, 30}) {
    SCOPED_TRACE(frames);
    Data().currentChapter = 1;
    Menu().detailPanel->OpenDetailPanel(MenuTab::kLevels);
    driver.Step(frames);
    driver.Back();
    driver.Wait(1);
    EXPECT_TRUE(driver.Panels().empty());
    EXPECT_TRUE(driver.CanTap("PlayButton"));

    OpenList();
    driver.Back();
    driver.Step(frames);
    OpenList();
    EXPECT_TRUE(driver.CanTap("Stages/Play"));
    Tap("DetailPanel/Body/Close");
  }
}

TEST_F(DetailPanelTest, ClosingOffersFreeGoldButNotTwiceRunningOrAfterAnUpgrade) {
  OpenAfter(4);
  // The first close comes after an upgrade and offers nothing. The test does not clear the flag
  // itself, so the offer at the second close also shows that the first one used it up.
  Data().isUpgrade = true;
  Tap("DetailPanel/Body/Close");
  EXPECT_TRUE(driver.Panels().empty());

  OpenList();
  Tap("DetailPanel/Body/Close");
  EXPECT_EQ(driver.Panels(), std::vector<std::string>{"FreeCoinPanel"});
  driver.Back();

  OpenList();
  Tap("DetailPanel/Body/Close");
  EXPECT_TRUE(driver.Panels().empty());
}

TEST_F(DetailPanelTest, BoostersAreEquippedForOneLevelOnly) {
  Reach(14);
  SetStock(ItemId::kAntiOvercook, 2);
  SetStock(ItemId::kDoubleGold, 0);
  SetStock(ItemId::kAutoServe, 2);
  OpenList();
  // Both boosters are in stock, but only the first gets equipped. The second answers with its tip
  // and stays out of the list.
  for (const char* slot : {"AntiOvercook", "AutoServe"}) Tap(slot);
  EXPECT_EQ(Levels().items, std::vector{ItemId::kAntiOvercook});
  EXPECT_TRUE(driver.Sees("AutoServe/Tip"));
  // An empty slot sells its booster.
  Tap("DoubleGold");
  ASSERT_TRUE(ShopController::instance->IsOpen());
  EXPECT_EQ(ShopController::instance->Tab(), ShopTab::Items);
  EXPECT_EQ(Levels().items, std::vector{ItemId::kAntiOvercook});
  ShopController::instance->OnHide();
  driver.Wait(0.5);
  // This panel may come up once the shop is hidden, and would lie over the list that is tapped
  // next.
  if (driver.Sees("FreeRubyPanel")) driver.Back();
  driver.Wait(0.5);

  // With 14 levels passed, level 15 is already the selected one, so tapping it keeps the booster.
  // Moving to level 14 is a real change and empties the list.
  Tap("Level15");
  EXPECT_EQ(Levels().items.size(), 1);
  Tap("Level14");
  EXPECT_TRUE(Levels().items.empty());

  // The stock changes while the list is open, and the count on the slot has to follow without a
  // reopening.
  SetStock(ItemId::kDoubleGold, 7);
  driver.Wait(0.2);
  EXPECT_EQ(TextAt("DoubleGold/Count/Text"), "7");
  Tap("DoubleGold");
  EXPECT_EQ(Levels().items, std::vector{ItemId::kDoubleGold});
}

TEST_F(DetailPanelTest, AMilestoneBoxPaysOnceAndOneOutOfReachShowsItsContents) {
  Reach(10);
  Data().timeDelayCoinRV = kSecondsPerHour;
  const int stock = Stock(ItemId::kExtraTime);
  OpenList();
  // The second box is still out of reach, so the tap only shows a bubble with its two rewards. The
  // first one can be claimed.
  Tap("Gift2");
  EXPECT_EQ(FindNode("Contents/Bubble/Cells")->ChildCount(), 2);
  driver.Tap("Gift1");
  driver.TapWhenReady("Claim");
  driver.Wait(1);
  EXPECT_EQ(Stock(ItemId::kExtraTime), stock + 1);

  driver.Restart();
  OpenAfter(10);
  Tap("Gift1");
  // The one panel left is the level list itself, so the paid box opened no popup over it.
  EXPECT_EQ(driver.Panels().size(), 1);
  EXPECT_TRUE(driver.CanTap("Stages/Play"));
}

/// The first restaurant's boxes, in a game that may end in any way.
class ProgressBoxTest : public HomeTest {
 protected:
  void OpenList() {
    Data().timeDelayCoinRV = kSecondsPerHour;
    lab::EnterQuietMenu(*driver);
    lab::OpenLevels(*driver, 1);
  }
  static int Stock(int item) { return Data().GetItemQuantity(item); }
};

TEST_F(ProgressBoxTest, ABoxIsMarkedOpenedWhenItPaysAndPaysOnce) {
  lab::PassLevelsUpTo({1, 20});
  Data().SetGold(0);
  Data().SetRuby(0);
  const int extraTime = Stock(ItemId::kExtraTime);
  const int extraCustomers = Stock(ItemId::kExtraCustomers);
  OpenList();
  Tap("Gift1");
  ASSERT_TRUE(driver->CanTap("Claim"));
  Data().SaveData();
  // The save was written with the popup open but nothing claimed. After the kill the box must
  // still be claimable, and the count of one extra item shows that the reward was neither lost nor
  // paid twice.
  Kill();
  OpenList();
  Tap("Gift1");
  driver->TapWhenReady("Claim");
  driver->Wait(1);
  EXPECT_EQ(Stock(ItemId::kExtraTime), extraTime + 1);

  // Quitting with the popup open pays, and the box is marked in the same save.
  OpenList();
  Tap("Gift2");
  ASSERT_TRUE(driver->CanTap("Claim"));
  Launch();
  OpenList();
  for (const std::string_view gift : {"Gift1", "Gift2"}) {
    Tap(gift);
    EXPECT_FALSE(driver->CanTap("Claim")) << gift;
  }
  // Unchanged since the first claim: only the second box paid at the relaunch, adding its one
  // extra customers item.
  EXPECT_EQ(Stock(ItemId::kExtraTime), extraTime + 1);
  EXPECT_EQ(Stock(ItemId::kExtraCustomers), extraCustomers + 1);
}

TEST_F(DetailPanelTest, WithEveryStarTheStripOpensOnTheLastBoxStillShut) {
  Reach(15);
  for (int id = 1; id <= 15; ++id) Data().SetLevelState(1, id, kStagesPerLevel);
  // Entries 1 and 3, counted from zero, are still shut. The strip must choose the later one, hence
  // the target of 3 below.
  Data().gameData.GetLevelRewardProgress(1).rewardProgress = {1, 0, 1, 0, 1};
  OpenList();
  EXPECT_EQ(FindNode("Milestones/View")->Require<SimpleScrollSnap>().TargetPanel(), 3);
  EXPECT_EQ(MilestoneReward(5, 3).itemIds, (std::vector{ItemId::kExtraTime, 6}));
  EXPECT_EQ(MilestoneReward(5, 5).itemIds, std::vector{ItemId::kExtraTime});
}

TEST_F(DetailPanelTest, MissingGoldIsPaidInWholeRubiesAndOnlyOnce) {
  struct Case {
    int missing, rubies, charged;
  };
  Reach(4);
  // The prices fit one ruby for each full 20 gold, with a minimum of one: 5 and 39 missing cost 1,
  // 40 costs 2 and 60 costs 3. The last case has 2 rubies against a price of 3, so nothing is
  // charged and the shop opens.
  for (const Case c : {Case{5, 9, 1}, {39, 9, 1}, {40, 9, 2}, {60, 3, 3}, {60, 2, 0}}) {
    SCOPED_TRACE(c.missing);
    Data().SetGold(100);
    Data().SetRuby(c.rubies);
    int upgrades = 0;
    auto& panel = Make<UpgradeWithRubyPanel>("UpgradeWithRubyPopup");
    // The panel is given the full price, not the shortfall: with 100 gold in hand, a price of 105
    // leaves 5 to be paid in rubies.
    panel.Init(
        100 + c.missing, [&] { ++upgrades; }, "upgrade_machine");
    driver.TapWhenReady("Pay");
    // A second click right after the tap must neither charge again nor run the upgrade again.
    panel.OnClickUpgrade();
    driver.Wait(0.5);
    EXPECT_EQ(Data().Ruby(), c.rubies - c.charged);
    EXPECT_EQ(Data().Gold(), c.charged > 0 ? 0 : 100);
    EXPECT_EQ(upgrades, c.charged > 0 ? 1 : 0);
    EXPECT_FALSE(driver.Sees("UpgradeWithRubyPopup"));
    EXPECT_EQ(ShopController::instance->IsOpen(), c.charged == 0) << "the shop sells what is missing";
  }
}

TEST_F(DetailPanelTest, TheBoosterOfferPaysOnlyForAVideoSeenToItsEnd) {
  Reach(4);
  // Counts the kinds of booster in stock, so the test need not know which one the offer gives.
  const auto boosters = [] { return std::ranges::count_if(ItemId::kBoosters, [](int id) { return Stock(id) > 0; }); };
  for (const int booster : ItemId::kBoosters) SetStock(booster, 0);
  // The skipped video comes first: it must leave gold and stock at zero and the popup open, so
  // that popup is closed by hand before the round that pays.
  for (const bool isSeen : {false, true}) {
    Script::Get().ad = isSeen ? AdOutcome::Complete : AdOutcome::Skip;
    Make<BootsSalePanel>("BoosterOfferPopup").Init();
    driver.TapWhenReady("Watch");
    driver.Wait(10);
    EXPECT_EQ(Data().Gold(), isSeen ? 100 : 0);
    EXPECT_EQ(boosters(), isSeen ? 1 : 0);
    EXPECT_EQ(driver.Panels().empty(), isSeen);
    if (!isSeen) Tap("BoosterOfferPopup/Body/Close");
  }
}

TEST_F(DetailPanelTest, TheLevelPopupCountsAnUnlimitedBoosterDownAndEquipsAnother) {
  Reach(14);
  // The period is in minutes, and the label keeps them as minutes: 120 reads "120:00" and not two
  // hours.
  Data().AddUnlimitedAntiOvercook(120);
  SetStock(ItemId::kDoubleGold, 1);
  AddOnce(Data().GetTutorialData(), ItemId::kDoubleGold + 1);
  auto& popup = Make<LevelDetailPanel>("LevelDetailPopup");
  popup.ShowBoosterSelectPanel(Levels().GetLevelData(1, 14));
  popup.OnShow();
  popup.LoadPanel();
  EXPECT_EQ(TextAt("Unlimited/Text"), "120:00");
  driver.Wait(2.5);
  // Redrawn as the wall clock's second turns, so up to a second behind the period's own.
  EXPECT_THAT(TextAt("Unlimited/Text"), testing::MatchesRegex("119:5[89]"));
  // A slot that runs by itself, with none in stock, sends the player to the shop's boosters in front of the popup.
  Tap("Booster100000");
  driver.Wait(0.7);
  ASSERT_TRUE(ShopController::instance->IsOpen());
  EXPECT_EQ(ShopController::instance->Tab(), ShopTab::Items);
  EXPECT_TRUE(driver.CanTap("ShopPopup/Body/Close"));
  driver.Back();
  driver.Wait(0.7);
  if (driver.Sees("FreeRubyPanel")) driver.Back();
  driver.Wait(0.7);
  Tap("Booster110000");
  // Only the booster taken from stock is listed. The unlimited one is not among the equipped
  // items.
  EXPECT_EQ(Levels().items, std::vector{ItemId::kDoubleGold});
}

// Whatever follows the close at once, a reopening or leaving the zone, the mark is cleared.
TEST_F(DetailPanelTest, ClosingClearsTheMarkOfTheMissingGoldPanel) {
  Reach(4);
  Data().timeDelayCoinRV = kSecondsPerHour;
  // Both ways of closing have to clear the mark, the back key and the close button.
  for (const bool isBackKey : {false, true}) {
    OpenList();
    prefs::kCloseRubyUpgrade.Set(1);
    if (isBackKey) {
      driver.Back();
    } else {
      driver.Tap("DetailPanel/Body/Close");
    }
    // Called with no wait after the close, so the clearing cannot depend on the panel having
    // finished closing.
    Menu().detailPanel->OpenDetailPanel(MenuTab::kLevels);
    driver.Wait(1);
    EXPECT_EQ(prefs::kCloseRubyUpgrade.Get(), 0) << isBackKey;
    Tap("DetailPanel/Body/Close");
  }
  // Without the delay the next close offers free gold. That offer comes once, and the close after
  // it leaves the mark at 1.
  Data().timeDelayCoinRV = 0;
  OpenList();
  prefs::kCloseRubyUpgrade.Set(1);
  Tap("DetailPanel/Body/Close");
  EXPECT_EQ(driver.Panels(), std::vector<std::string>{"FreeCoinPanel"});
  driver.Back();
  OpenList();
  prefs::kCloseRubyUpgrade.Set(1);
  Tap("DetailPanel/Body/Close");
  EXPECT_EQ(prefs::kCloseRubyUpgrade.Get(), 1) << "kept once the visit has offered free gold";
}

}  // namespace
}  // namespace pan
