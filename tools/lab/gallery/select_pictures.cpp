/*
 * Arranges the level selection screen and the popups around it as gallery pictures. An entry
 * prepares a player in the first restaurant, then either opens the level screen and taps its way
 * on, or opens a popup over the map through the main menu controller. Gold, boosters and extra
 * jobs live in the shared player data and are set before the menu is entered. The last passed
 * level is the main thing that varies, as it decides what the screen has to offer.
 */
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/boosters/boots_sale_panel.h"
#include "menu/boosters/level_detail_panel.h"
#include "menu/detail/upgrade_with_ruby_panel.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_selector_controller.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

/// A player well into the first restaurant, with all three stars on its second level.
DataController& PrepareRegular(int lastLevel = 12) {
  PassLevelsUpTo({1, lastLevel});
  DataController& data = *DataController::instance;
  // Comes after the levels are passed, so that it overrides whatever stars that step gave to level
  // 2.
  data.SetLevelState(1, 2, kStagesPerLevel);
  data.SetGold(1240);
  data.SetRuby(36);
  return data;
}

void ShowLevels(Driver& driver, std::initializer_list<std::string_view> taps = {}) {
  // Done before the menu and the levels open, so that no booster tutorial stands in the way of the
  // taps.
  SeeBoosterTutorials();
  EnterQuietMenu(driver);
  OpenLevels(driver, 1);
  for (const auto target : taps) {
    driver.Tap(target);
    driver.Wait(kSettled);
  }
}

void StockBoosters() {
  for (const int booster : ItemId::kBoosters) DataController::instance->AddItem(booster, 3);
}

// Popup is the component that the named template must carry. The menu has to be entered first,
// because its controller opens the popup. The caller fills in the returned component and then
// waits, as nothing here lets the popup settle.
template <class Popup>
Popup& OverMap(Driver& driver, const char* name) {
  EnterQuietMenu(driver);
  return FindComponent<MainMenuController>()->OpenPopup(Template(name))->Require<Popup>();
}

}  // namespace

GALLERY("select/first-levels") {
  PassLevelsUpTo({1, 1});
  ShowLevels(driver);
}
GALLERY("select/levels") {
  PrepareRegular();
  StockBoosters();
  ShowLevels(driver, {"AntiOvercook"});
}
GALLERY("select/stations-tab") {
  PrepareRegular();
  ShowLevels(driver, {"StationsTab"});
}
/// The guide to the first upgrade, which it gives away.
GALLERY("select/upgrade-guide") {
  PassLevelsUpTo({1, 3});
  DataController::instance->SetGold(100);
  // The tap lands on the guide itself and not on the station behind it.
  ShowLevels(driver, {"ToolPanelTutorial/Spot"});
}
GALLERY("select/locked-booster") {
  PrepareRegular(4);
  ShowLevels(driver, {"AutoServe"});
}
GALLERY("select/completed-level") {
  PrepareRegular(5);
  ShowLevels(driver, {"Level2"});
}
GALLERY("select/extra-job") {
  // The job is tied to chapter 1, level 2, which is the level tapped next; the two must be changed
  // together. It is added before the level screen is built.
  PrepareRegular(5).ExtraJobData.ExtraJobs.push_back({.chapter = 1, .id = 2, .reward = 5});
  ShowLevels(driver, {"Level2"});
}
GALLERY("select/box-contents") {
  PrepareRegular(5);
  ShowLevels(driver, {"Gift3"});
}
GALLERY("select/missing-keys") {
  PrepareRegular(5);
  ShowLevels(driver, {"KeyBox"});
}
GALLERY("select/chest-opening") {
  PrepareRegular(7);
  ShowLevels(driver);
  // Started by hand on a screen that is already open, with an empty callback, so nothing follows
  // the animation. The wait sets which moment of it is pictured.
  FindComponent<LevelSelectorController>()->SetAnimOpenChest({});
  driver.Wait(3.2);
}
GALLERY("select/booster-advice") {
  PrepareRegular();
  ShowLevels(driver);
  FindComponent<MainMenuController>()->OpenPopup(Template("BoosterAdvice"));
  driver.Wait(kSettled);
}
GALLERY("select/upgrade-advice") {
  PrepareRegular();
  ShowLevels(driver);
  FindComponent<MainMenuController>()->OpenPopup(Template("UpgradeAdvice"));
  driver.Wait(kSettled);
}
GALLERY("select/missing-gold") {
  PrepareRegular();
  OverMap<UpgradeWithRubyPanel>(driver, "UpgradeWithRubyPopup")
      .Init(
          1500, [] {}, "upgrade_machine");
  driver.Wait(kSettled);
}
GALLERY("select/booster-offer") {
  PrepareRegular();
  OverMap<BootsSalePanel>(driver, "BoosterOfferPopup").Init();
  driver.Wait(kSettled);
}
GALLERY("select/level-strip") {
  PrepareRegular(7);
  ShowTemplate(driver, "LevelStrip");
}
GALLERY("select/level-popup") {
  PrepareRegular().AddUnlimitedAntiOvercook(30);
  StockBoosters();
  auto& popup = OverMap<LevelDetailPanel>(driver, "LevelDetailPopup");
  // Level 12 matches the default last level of PrepareRegular. The popup is given its level before
  // it is told to show and load, since those steps work on the level it holds.
  popup.ShowBoosterSelectPanel(LevelDataController::instance->GetLevelData(1, 12));
  popup.OnShow();
  popup.LoadPanel();
  driver.Wait(kSettled);
}

}  // namespace pan::lab
