#pragma once

#include "core/find_in.h"
#include "core/panels/ui_controller.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "shop/shop_controller.h"
#include "support/player_test.h"
#include "tutorial/tutorial_ids.h"

namespace pan {

/// A player in the main menu.
class HomeTest : public PlayerTest {
 protected:
  HomeTest() { lab::SeeBoosterTutorials(); }

  static constexpr double kSettled = 0.7;

  static MainMenuController& Menu() { return *FindComponent<MainMenuController>(); }
  static std::string TextOf(std::string_view path) { return FindNode(path)->Require<Label>().PlainText(); }

  /// What a kitchen leaves behind when that level is won, by a player past the level list's first showing and, beyond
  /// the truck's level, its guide; the menu that loads next goes on with that level's popups.
  static void Win(LevelId level) {
    constexpr int kLevelListTutorial = 202;
    lab::PassLevelsUpTo(level);
    LevelDataController& levels = *LevelDataController::instance;
    Data().currentChapter = level.chapter;
    levels.currentLevel = levels.lastestPassedLevel = Data().GetLevel(level.chapter, level.level);
    Data().GetTutorialData().push_back(kLevelListTutorial);
    if (level > gates::kIceCreamTruck) AddOnce(Data().GetTutorialData(), TutorialId::IceCreamCar().id);
  }

  void ShowMapAfter(LevelId level) {
    lab::PassLevelsUpTo(level);
    lab::EnterQuietMenu(*driver);
  }
  void Tap(std::string_view what) {
    driver->TapWhenReady(what, 5);
    driver->Wait(kSettled);
  }
  void Back() {
    driver->Back();
    driver->Wait(kSettled);
  }

  /// The shop has opened on that tab for want of rubies or boosters: closes it, and the free rubies that it may offer
  /// on its first closing.
  void LeaveShop(ShopTab tab) {
    ASSERT_TRUE(ShopController::instance && ShopController::instance->IsOpen());
    EXPECT_EQ(ShopController::instance->Tab(), tab);
    driver->Wait(kSettled);
    EXPECT_TRUE(driver->CanTap("ShopPopup/Body/Close")) << "in front of whatever sent the player there";
    Back();
    if (driver->Sees("FreeRubyPanel")) Back();
  }

  /// Nothing is open, the bars take taps and the back key is alive.
  void ExpectFreeMap() {
    EXPECT_THAT(driver->Panels(), testing::IsEmpty());
    EXPECT_TRUE(driver->CanTap("PlayButton"));
    EXPECT_TRUE(UIController::instance->CanBack);
  }
};

}  // namespace pan
