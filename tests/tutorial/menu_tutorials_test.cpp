#include "core/content/item_ids.h"
#include "core/find_in.h"
#include "core/player/level_data_controller.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/restaurant_collection.h"
#include "menu/zones/zone_table.h"
#include "shop/shop_controller.h"
#include "support/home_test.h"
#include "support/level_list_test.h"
#include "support/map_test.h"
#include "tutorial/menus/menu_tutorial.h"
#include "tutorial/tutorial_ids.h"

namespace pan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kLevelListTutorial = 202;
constexpr int kIceCreamCarTutorial = 102000;
constexpr int kKeyBoxTutorial = 6000;
constexpr int kSwitchZoneTutorial = 205;
constexpr int kLevelDetailTutorial = 62;
constexpr double kChestSettles = 2.5;
constexpr double kChestOpens = 4;
constexpr int kFreeGoldLater = 3600;

class MenuTutorialsTest : public HomeTest {
 protected:
  MenuTutorialsTest() { Data().GetTutorialData().push_back(kLevelListTutorial); }

  /// Back in the menu from a won level, once the menu has shown what it shows by itself.
  void ReturnFrom(LevelId level) {
    lab::PassLevelsUpTo(level);
    Data().currentChapter = level.chapter;
    LevelDataController& levels = *LevelDataController::instance;
    levels.currentLevel = levels.lastestPassedLevel = Data().GetLevel(level.chapter, level.level);
    lab::EnterMenu(*driver);
  }
  /// The back key does nothing while a tutorial stands.
  void ExpectDeadBackKey(std::string_view tutorial) {
    EXPECT_FALSE(UIController::instance->CanBack);
    Back();
    EXPECT_TRUE(driver->Sees(tutorial));
  }
};

TEST_F(MenuTutorialsTest, TheTruckIsShownOnceOnTheWayBackFromItsLevelAndItsTapOpensIt) {
  ReturnFrom({1, 8});
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));

  ReturnFrom(gates::kIceCreamTruck);
  ASSERT_TRUE(driver->Sees("IceCreamCarTutorial"));
  EXPECT_EQ(Menu().tabIndex, MenuTab::kPopup);
  EXPECT_THAT(Data().GetTutorialData(), Contains(kIceCreamCarTutorial));
  ExpectDeadBackKey("IceCreamCarTutorial");

  Tap("IceCreamCarTutorial/Spot");
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));
  ASSERT_THAT(driver->Panels(), ElementsAre("TruckPopup"));
  // The truck's panel went on the back stack, so the key that came back closes it; the menu then goes on as after
  // any win.
  Back();
  EXPECT_THAT(driver->Panels(), Not(Contains("TruckPopup")));
  EXPECT_TRUE(UIController::instance->CanBack);

  ReturnFrom(gates::kIceCreamTruck);
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));
}

// The level list, opened as the menu settles, covers the truck's button until its Play takes the player into a level:
// the guide went with that menu unseen, and is due until it has shown.
TEST_F(MenuTutorialsTest, TheTruckThatALevelTookAwayUnseenIsShownAfterTheNextWin) {
  Win(gates::kIceCreamTruck);
  Scenes::Get().Load("MainMenu");
  driver->Step(2);
  driver->Until([] { return static_cast<bool>(FindComponent<MenuTutorial>()); });
  ASSERT_EQ(FindComponent<MenuTutorial>()->Page(), -1) << "the guide waits for the menu to settle";
  lab::OpenLevels(*driver, 1);
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));

  ReturnFrom({1, 10});
  ASSERT_TRUE(driver->Sees("IceCreamCarTutorial"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(kIceCreamCarTutorial));
  Tap("IceCreamCarTutorial/Spot");
  Back();
  ReturnFrom({1, 11});
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));
}

// Every menu guide keeps one rule, which the truck's and the harvests' intros broke when a panel opened while they
// settled: a guide shows only while its button is in sight with nothing over it, holds the back key only while it
// shows, and leaves unrecorded with a button that goes.
TEST_F(MenuTutorialsTest, AGuideWaitsForThePanelOverItsButtonAndLeavesUnrecordedWithIt) {
  lab::PassLevelsUpTo({1, 5});
  lab::EnterQuietMenu(*driver);
  const Ref<Node> button = FindNode("ShopButton");
  ASSERT_TRUE(button);
  int recorded = 0;
  const auto open = [&] {
    MenuTutorial::Open(*Menu().cameraCanvas,
                       {{.overlay = Template("IceCreamCarTutorial"), .target = [button] { return button; }}},
                       {.record = [&recorded] { ++recorded; }});
  };

  open();
  OpenShop(ShopTab::Items);
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("IceCreamCarTutorial"));
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_EQ(recorded, 0);
  Back();
  if (driver->Sees("FreeRubyPanel")) Back();
  driver->Wait(1);
  ASSERT_TRUE(driver->Sees("IceCreamCarTutorial"));
  EXPECT_EQ(recorded, 1);
  ExpectDeadBackKey("IceCreamCarTutorial");
  // A page without an action of its own presses its button.
  Tap("IceCreamCarTutorial/Spot");
  EXPECT_TRUE(ShopController::instance->IsOpen());
  EXPECT_TRUE(UIController::instance->CanBack);
  Back();
  if (driver->Sees("FreeRubyPanel")) Back();

  // Switched off for good, and then gone: either way the guide leaves, unrecorded, and the menu stays free.
  for (const bool isDestroyed : {false, true}) {
    SCOPED_TRACE(isDestroyed ? "destroyed" : "switched off");
    open();
    button->SetActive(false);
    if (isDestroyed) button->Destroy();
    driver->Wait(2);
    EXPECT_FALSE(FindComponent<MenuTutorial>());
    EXPECT_EQ(recorded, 1);
    EXPECT_TRUE(UIController::instance->CanBack);
  }
}

TEST_F(MenuTutorialsTest, TheFirstFullChestIsOpenedUnderGuidanceOnce) {
  lab::PassLevelsUpTo({1, Data().GetLevelProgressUnlock(1).front()});
  lab::EnterQuietMenu(*driver);
  driver->Wait(kChestSettles);
  ASSERT_TRUE(driver->Sees("MysteryBoxTutorialPanel"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(kKeyBoxTutorial));
  ExpectDeadBackKey("MysteryBoxTutorialPanel");

  Tap("MysteryBoxTutorialPanel/Spot");
  EXPECT_FALSE(driver->Sees("MysteryBoxTutorialPanel"));
  EXPECT_TRUE(UIController::instance->CanBack);
  // The chest opens into its kitchen's level list.
  driver->Wait(kChestOpens);
  EXPECT_THAT(driver->Panels(), ElementsAre("DetailPanel"));
}

TEST_F(MenuTutorialsTest, AChestGoneBeforeTheGuideCanPointLeavesTheMapFree) {
  lab::PassLevelsUpTo({1, Data().GetLevelProgressUnlock(1).front()});
  lab::EnterQuietMenu(*driver);
  FindComponent<BoxKeyOnZoneController>()->node.SetActive(false);
  driver->Wait(kChestSettles);
  EXPECT_FALSE(driver->Sees("MysteryBoxTutorialPanel"));
  // It found no chest to point at and left the map free, unrecorded, to come with the next full chest.
  EXPECT_THAT(Data().GetTutorialData(), Not(Contains(kKeyBoxTutorial)));
  ExpectFreeMap();
}

// With no energy, Play opens the energy panel in place of the level: the key must be back by then, or that panel
// misses the back stack.
TEST_F(MenuTutorialsTest, TheNextStageIsShownOnceAndPlayHandsTheBackKeyBack) {
  lab::PassLevelsUpTo({1, 10});
  Data().SetLevelState(1, 11, 1);
  ASSERT_EQ(Data().GetFocusKeyLevel(1), 11);
  Data().SetEnergy(0);
  lab::EnterQuietMenu(*driver);
  lab::OpenLevels(*driver, 1);
  driver->Wait(1);
  ASSERT_TRUE(driver->Sees("Level6_2TutorialPanel"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(kLevelDetailTutorial));
  ExpectDeadBackKey("Level6_2TutorialPanel");

  Tap("Level6_2TutorialPanel/Spot");
  EXPECT_FALSE(driver->Sees("Level6_2TutorialPanel"));
  ASSERT_TRUE(driver->Sees("Level6_2TutorialPlay"));
  ExpectDeadBackKey("Level6_2TutorialPlay");

  Tap("Level6_2TutorialPlay/Spot");
  EXPECT_FALSE(driver->Sees("Level6_2TutorialPlay"));
  EXPECT_TRUE(UIController::instance->CanBack);
  ASSERT_THAT(driver->Panels(), ElementsAre("DetailPanel", testing::_));
  Back();
  EXPECT_THAT(driver->Panels(), ElementsAre("DetailPanel"));

  Back();
  lab::OpenLevels(*driver, 1);
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("Level6_2TutorialPanel"));
}

class SwitchZoneTutorialTest : public MapTest {
 protected:
  /// Back in the menu from that level, won again.
  void ReturnFrom(LevelId level) {
    Data().currentChapter = level.chapter;
    LevelDataController& levels = *LevelDataController::instance;
    levels.currentLevel = levels.lastestPassedLevel = Data().GetLevel(level.chapter, level.level);
    lab::EnterMenu(*driver);
  }
};

TEST_F(SwitchZoneTutorialTest, TheFirstZonesWayOutIsShownOnceAndItsTapLeadsOn) {
  lab::PassLevelsUpTo({kZoneTable.at(0).LastChapter(), 1});
  OpenMap();
  CloseEverything();
  Map().ScrollToTarget(Map().node.At("WayOut/SwitchZone"));
  Map().ShowSwitchZoneTutorial();
  driver->Wait(1);
  ASSERT_TRUE(driver->Sees("SwitchZoneTutorial"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(kSwitchZoneTutorial));
  EXPECT_FALSE(UIController::instance->CanBack);

  driver->Tap("SwitchZoneTutorial/Spot");
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("SwitchZoneTutorial"));
  ASSERT_THAT(driver->Panels(), testing::SizeIs(1));
  EXPECT_TRUE(UIController::instance->CanBack);
  driver->Back();
  driver->Wait(1);
  EXPECT_THAT(driver->Panels(), testing::IsEmpty());

  // Seen once: the key is not taken again for nothing.
  Map().ShowSwitchZoneTutorial();
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("SwitchZoneTutorial"));
  EXPECT_TRUE(UIController::instance->CanBack);
}

// A zone's way out is pointed at as its last restaurant is completed. A level begun before that guide showed takes it
// away; it comes back after the next win, once: the first zones remember it in the save, the later ones for the run.
TEST_F(SwitchZoneTutorialTest, AWayOutThatALevelTookAwayUnseenIsShownAfterTheNextWin) {
  for (const int zone : {0, 2}) {
    SCOPED_TRACE(zone);
    const int last = kZoneTable.at(zone).LastChapter();
    const LevelId replayed{last, countLevelChap.at(last)};
    lab::PassLevelsUpTo(replayed);
    Data().GetTutorialData().push_back(kLevelListTutorial);
    Data().GetTutorialData().push_back(kIceCreamCarTutorial);
    for (int chapter = 1; chapter <= last; ++chapter) Data().SetRestaurantRewarded(chapter);
    Data().SetHighestRestaurant(last + 1);
    prefs::kZoneIndex.Set(zone);
    // The lucky number's introduction would come first.
    prefs::kIsShowLuckyNumber.Set(1);
    OpenMap();
    CloseEverything();
    // As the zone's completion asks for it; the level begins before it shows.
    Menu().activeRestaurantCollection->ShowSwitchZoneTutorial();
    ASSERT_TRUE(FindComponent<MenuTutorial>());

    ReturnFrom(replayed);
    CloseEverything();
    ASSERT_TRUE(driver->Sees("SwitchZoneTutorial"));
    if (zone == 0) {
      EXPECT_THAT(Data().GetTutorialData(), Contains(kSwitchZoneTutorial));
    }
    driver->Tap("SwitchZoneTutorial/Spot");
    CloseEverything();
    ReturnFrom(replayed);
    CloseEverything();
    EXPECT_FALSE(driver->Sees("SwitchZoneTutorial"));
  }
}

// So lost before the app closed, the first zones' way out is pointed at from the next start.
TEST_F(SwitchZoneTutorialTest, AFirstZonesWayOutNeverSeenIsShownAtTheStart) {
  const int last = kZoneTable.at(0).LastChapter();
  lab::PassLevelsUpTo({last, countLevelChap.at(last)});
  for (int chapter = 1; chapter <= last; ++chapter) Data().SetRestaurantRewarded(chapter);
  Data().SetHighestRestaurant(last + 1);
  prefs::kZoneIndex.Set(0);
  Data().currentChapter = 0;
  lab::EnterMenu(*driver);
  CloseEverything();
  ASSERT_TRUE(driver->Sees("SwitchZoneTutorial"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(kSwitchZoneTutorial));
}

/// In the first kitchen's level list, with one tutorial of its own not yet seen.
class LevelListTutorialsTest : public LevelListTest {
 protected:
  void Forget(int tutorial) { std::erase(Data().GetTutorialData(), tutorial); }
  /// The level list, with none of `booster` and neither of its guides seen.
  void OpenListWithEmptyUnguided(int booster) {
    Reach(14);
    Forget(booster);
    Forget(TutorialId::BoosterBuy(booster).id);
    Data().AddItem(booster, -Data().GetItemQuantity(booster));
    OpenList();
    driver.Wait(1);
  }
  void ExpectDeadBackKey(std::string_view tutorial) {
    EXPECT_FALSE(UIController::instance->CanBack);
    driver.Back();
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees(tutorial));
  }
};

TEST_F(LevelListTutorialsTest, AnEmptyBoosterLeadsToTheShopAndTheWayBackShowsHowToEquipIt) {
  constexpr int kBooster = ItemId::kDoubleGold;
  OpenListWithEmptyUnguided(kBooster);
  ASSERT_TRUE(driver.Sees("ItemSelectTutorialBuy"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(TutorialId::BoosterBuy(kBooster).id));
  EXPECT_THAT(Data().GetTutorialData(), Not(Contains(kBooster)));
  ExpectDeadBackKey("ItemSelectTutorialBuy");

  driver.Tap("ItemSelectTutorialBuy/Spot");
  driver.Wait(0.5);
  ASSERT_TRUE(ShopController::instance->IsOpen());
  EXPECT_EQ(ShopController::instance->Tab(), ShopTab::Items);
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_TRUE(ShopController::instance->isTut);

  // Bought in the shop: once it closes, with no free rubies in the way, the slot shows how to take the booster along,
  // and that ends the shop's tutorial mode.
  Data().AddItem(kBooster, 3);
  ShopController::instance->OnHide();
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("FreeRubyPanel"));
  driver.Wait(1);
  ASSERT_TRUE(driver.Sees("ItemSelectTutorialPanel"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(kBooster));
  ExpectDeadBackKey("ItemSelectTutorialPanel");
  EXPECT_TRUE(ShopController::instance->isTut);
  driver.Tap("ItemSelectTutorialPanel/Spot");
  driver.Wait(0.5);
  EXPECT_FALSE(driver.Sees("ItemSelectTutorialPanel"));
  EXPECT_EQ(Levels().items, std::vector{kBooster});
  EXPECT_TRUE(UIController::instance->CanBack);
  EXPECT_FALSE(ShopController::instance->isTut);

  lab::EnterQuietMenu(driver);
  OpenList();
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("ItemSelectTutorialBuy"));
  EXPECT_FALSE(driver.Sees("ItemSelectTutorialPanel"));
}

// The list closed, as a chest's certificate closes it, before a slot's guide could show: the guide leaves with the
// slot rather than point at the empty map over everything, and comes with the list's next opening.
TEST_F(LevelListTutorialsTest, ASlotsGuideLeavesUnrecordedWithTheListThatClosedBeforeItShowed) {
  constexpr int kBooster = ItemId::kDoubleGold;
  Reach(14);
  Forget(kBooster);
  Forget(TutorialId::BoosterBuy(kBooster).id);
  Data().AddItem(kBooster, -Data().GetItemQuantity(kBooster));
  DataController::instance->currentChapter = 1;
  const auto menu = FindComponent<MainMenuController>();
  menu->detailPanel->OpenDetailPanel(MenuTab::kLevels);
  driver.Wait(0.2);
  // No free gold on the way out, whose panel would stand over the list's next opening.
  Data().timeCoinRV = static_cast<float>(Time::Now());
  Data().timeDelayCoinRV = kFreeGoldLater;
  menu->detailPanel->OnHide();
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("ItemSelectTutorialBuy"));
  EXPECT_FALSE(FindComponent<MenuTutorial>());
  EXPECT_THAT(Data().GetTutorialData(), Not(Contains(TutorialId::BoosterBuy(kBooster).id)));
  EXPECT_TRUE(UIController::instance->CanBack);

  OpenList();
  driver.Wait(1);
  ASSERT_TRUE(driver.Sees("ItemSelectTutorialBuy"));
  EXPECT_THAT(Data().GetTutorialData(), Contains(TutorialId::BoosterBuy(kBooster).id));
}

TEST_F(LevelListTutorialsTest, LeavingTheShopWithNothingBoughtPromisesNoBoosterAndEndsTheShopsGuidance) {
  constexpr int kBooster = ItemId::kDoubleGold;
  OpenListWithEmptyUnguided(kBooster);
  driver.Tap("ItemSelectTutorialBuy/Spot");
  driver.Wait(0.5);
  ASSERT_TRUE(ShopController::instance->IsOpen());
  ShopController::instance->OnHide();
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("ItemSelectTutorialPanel"));
  EXPECT_FALSE(ShopController::instance->isTut);
  EXPECT_THAT(Data().GetTutorialData(), Not(Contains(kBooster)));
}

// The key that completes the list's box flies in, and the guide opens the box: the map's chest, with its reward.
TEST_F(LevelListTutorialsTest, TheFirstFullBoxIsOpenedUnderGuidanceUnlessItsChestIsGone) {
  for (const bool chestGone : {false, true}) {
    SCOPED_TRACE(chestGone ? "chest gone" : "chest there");
    Reach(15);
    Forget(6000);
    Levels().lastestPassedLevel = Data().GetLevel(1, 15);
    OpenList();
    if (chestGone) FindComponent<BoxKeyOnZoneController>()->node.SetActive(false);
    driver.Wait(2);
    EXPECT_EQ(Holds(Data().GetTutorialData(), 6000), !chestGone);
    if (chestGone) {
      EXPECT_FALSE(driver.Sees("MysteryBoxTutorialPanel"));
      EXPECT_TRUE(UIController::instance->CanBack);
      continue;
    }
    ASSERT_TRUE(driver.Sees("MysteryBoxTutorialPanel"));
    ExpectDeadBackKey("MysteryBoxTutorialPanel");
    driver.Tap("MysteryBoxTutorialPanel/Spot");
    EXPECT_FALSE(driver.Sees("MysteryBoxTutorialPanel"));
    EXPECT_TRUE(UIController::instance->CanBack);
    driver.Until("Stage/Take");
  }
}

}  // namespace
}  // namespace pan
