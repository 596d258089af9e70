/*
 * Registers pictures of the panels met around a level: goal, win, loss, pause, shops and
 * end-of-level offers. Most start from OpenKitchen, which prepares a player, loads the kitchen and
 * waits until play has begun. They then change the running game's fields or call its handlers
 * directly, so that a result comes without playing for it. State that a panel shows is set before
 * the call that opens the panel.
 */
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "events/harvest/harvest_data_controllers.h"
#include "lab/gallery.h"
#include "play/level/game_controller.h"
#include "play/panels/offers/end_game_item_panel.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;
constexpr int kPassedLevels = 14;

DataController& Data() { return *DataController::instance; }

/// The second stage of the first level, for a player who has the boosters, a piggy bank and videos.
void LoadKitchen(Driver& driver) {
  driver.Wait(kSettled);
  Data().LoadLocalData();
  PlayerClassifyController::instance->LoadData();
  // Level 1 gets state 1 and levels 2 to 14 get state 2, which leaves the first level's second
  // stage still to be played.
  for (int level = 1; level <= kPassedLevels; ++level) Data().SetLevelState(1, level, level == 1 ? 1 : 2);
  Data().currentChapter = 1;
  // The level is chosen before the gameplay scene is loaded, so the scene starts with it.
  LevelDataController::instance->LoadLevel(1, 1);
  Scenes::Get().Load(Data().GetGamePlayScene(1));
}

GameController& OpenKitchen(Driver& driver) {
  LoadKitchen(driver);
  // The instance is tested first because there may be no controller yet while the scene loads.
  driver.Until([] { return GameController::instance && GameController::instance->isPlaying; });
  driver.Wait(3);
  return *GameController::instance;
}

void StartHarvest(Harvest& harvest) {
  harvest.settings.active = true;
  // A whole year, so the lab's date falls inside it.
  harvest.settings.dayStart = "2026/1/1";
  harvest.settings.dayEnd = "2027/1/1";
  harvest.hasShow.Set(Harvest::kRunning);
  harvest.lives.Set(Harvest::kLives);
  harvest.points.Set(2);
}

// Gives the game a result to show, since no customer was really served: 16 dishes, 7 hearts, 2
// combos of five and 24 gold from combos.
void Score(GameController& game) {
  game.comboGold = 24;
  game.totalCombo5 = 2;
  game.totalHeart = 7;
  game.servedFoods.assign(16, 1);
}

void Win(Driver& driver, GameController& game) {
  Score(game);
  game.OnClickCompleteLevel();
  driver.Until("WinPanel");
}

void Pause(Driver& driver) {
  GameController& game = OpenKitchen(driver);
  Data().AddItem(ItemId::kAntiOvercook, 2);
  game.OnClickPause();
  driver.Wait(kSettled);
}

void TapAndSettle(Driver& driver, std::string_view target) {
  driver.TapWhenReady(target);
  driver.Wait(kSettled);
}

// The ways to open an offer are member functions with the same signature, so the caller passes the
// one it wants along with the item.
void Offer(Driver& driver, void (EndGameItemPanel::*open)(int), int itemId) {
  EndGameItemPanel& offers = *OpenKitchen(driver).itemPanel;
  (offers.*open)(itemId);
  driver.Wait(kSettled);
}

}  // namespace

GALLERY("panels/goal") {
  // LoadKitchen does not wait for play to begin, which lets the picture catch the goal text shown
  // at the start.
  LoadKitchen(driver);
  driver.Until("GoalText");
  driver.Wait(kSettled);
}
GALLERY("panels/win") {
  Win(driver, OpenKitchen(driver));
  driver.Until("Continue");
  driver.Wait(3);
}
GALLERY("panels/win-piggy-bank") {
  GameController& game = OpenKitchen(driver);
  game.levelData.key = 2;
  StartHarvest(*OrangeHarvestDataController::instance);
  StartHarvest(*PumkinDataController::instance);
  Win(driver, game);
  driver.Wait(3.05);
}
GALLERY("panels/lose") {
  GameController& game = OpenKitchen(driver);
  StartHarvest(*OrangeHarvestDataController::instance);
  // Under this rule a burned dish loses the level. With the continue items already used up, the
  // burn leads to the losing panel instead of an offer to go on.
  game.stage.rule = StageRule::NoBurn;
  game.itemUsed = GameController::kMaxContinueItems;
  game.OnFoodBurned(1);
  driver.Until("LosePanel");
  driver.Wait(2.3);
}

GALLERY("panels/pause") { Pause(driver); }
GALLERY("panels/pause-leave") {
  Pause(driver);
  TapAndSettle(driver, "Exit");
}
GALLERY("panels/pause-harvest-warning") {
  Pause(driver);
  // A running harvest adds a warning after "Leave", so it is started before the exit is tapped.
  StartHarvest(*PumkinDataController::instance);
  TapAndSettle(driver, "Exit");
  TapAndSettle(driver, "Leave");
}
GALLERY("panels/buy-booster") {
  Pause(driver);
  TapAndSettle(driver, "Booster110000");
}
GALLERY("panels/buy-pudding") {
  OpenKitchen(driver);
  TapAndSettle(driver, "Pudding");
}
GALLERY("panels/ruby-shop") {
  Pause(driver);
  TapAndSettle(driver, "Rubies/Add");
}
GALLERY("panels/quit") { ShowTemplate(driver, "QuitPanel"); }

GALLERY("panels/offer-gift") { Offer(driver, &EndGameItemPanel::Init, ItemId::kExtraCustomers); }
GALLERY("panels/offer-use") { Offer(driver, &EndGameItemPanel::UseItem, ItemId::kSecondChance); }
GALLERY("panels/offer-video") {
  Offer(driver, &EndGameItemPanel::SpawnBuyOrWatchAdsClaimItemPanel, ItemId::kExtraTime);
}
GALLERY("panels/offer-buy") { Offer(driver, &EndGameItemPanel::SpawnBuyItemPanel, ItemId::kExtraTime); }

}  // namespace pan::lab
