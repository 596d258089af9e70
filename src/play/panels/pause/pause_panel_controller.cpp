/*
 * Runs the pause popup from freezing the level to resuming or leaving it. Both Init methods end in
 * Show, which stops time and opens the first page; TurnTo then swaps pages as the player moves
 * towards quitting. Closing charges the chosen boosters and restarts time after a delay, while
 * Leave charges none of them and loads the menu. Once hasLeft is set, the panel neither opens nor
 * resumes again.
 */
#include "play/panels/pause/pause_panel_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "events/harvest/harvest_data_controllers.h"
#include "play/level/game_controller.h"
#include "play/level/level_reports.h"
#include "play/panels/offers/game_play_buy_item_panel_controller.h"

namespace pan {

REGISTER_COMPONENT(PausePanelController, LevelPopup);

namespace {

bool IsAtStake(const Harvest& harvest) { return harvest.IsRunning() && harvest.doneEvent.Get() == 0; }

}  // namespace

void PausePanelController::Init() {
  const GameController& game = *GameController::instance;
  if (game.levelData.IsEvent()) return InitWithoutAds();
  Show(DataController::instance->GetLevelText(game.stage.id.chapter, game.stage.id.level));
}

void PausePanelController::InitWithoutAds() {
  const Stage& stage = GameController::instance->stage;
  // Stars count from 0 and are shown from 1: level 4 with 1 star reads "4-2" after the
  // restaurant's title.
  Show(RestaurantTitle(stage.id.chapter) + fmt::format(" {}-{}", stage.id.level, stage.stars + 1));
}

void PausePanelController::Show(Text levelName) {
  if (IsOpen() || hasLeft) return;
  // A new pause can begin while the last one is still closing. Without this, the waiting task
  // would set the scale back to 1 behind the open panel.
  resumption.Stop();
  Time::SetScale(0);
  activeItems.clear();
  message->SetText(std::move(levelName));
  Open();
  TurnTo(*pausePanel);
}

void PausePanelController::TurnTo(Node& nextPage) {
  if (page) page->SetActive(false);
  page = nextPage;
  page->SetActive(true);
  page->Require<Animator>().Play("Appear");
  AudioController::instance->PlaySfx(Sound("ui/open"));
}

void PausePanelController::OnClickOpenBuyItemPanel(int itemId) {
  if (IsOpen()) GamePlayBuyItemPanelController::Spawn(buyItemPanelController, itemId, *node.Parent());
}

void PausePanelController::OnClose() {
  page->Require<Animator>().Play("Disappear");
  if (hasLeft) return;
  // Each entry costs one from the stock, so an id listed twice is charged twice. RemoveItem drops
  // all copies of an id.
  for (const int itemId : activeItems) {
    LevelDataController::instance->AddItem(itemId);
    DataController::instance->UseItem(itemId);
    DataController::instance->SaveData();
  }
  if (!activeItems.empty()) AudioController::instance->PlaySfx(Sound("play/booster"));
  // Waits in real time, since game time stands still until this task sets the scale to 1.
  resumption = AfterReal(kCloseSeconds, [] {
    Time::SetScale(1);
    GameController::instance->DisplayActiveIcon();
  });
}

void PausePanelController::OnClickExit() {
  if (IsOpen()) TurnTo(*quitPanel);
}

void PausePanelController::OnClickQuitPopup1() {
  if (!IsOpen()) return;
  // With both harvests at stake only the orange warning is shown, yet accepting it records the
  // quit with both.
  if (IsAtStake(*OrangeHarvestDataController::instance)) {
    TurnTo(*orangeExitPanel);
  } else if (IsAtStake(*PumkinDataController::instance)) {
    TurnTo(*pumkinExitPanel);
  } else {
    Leave(CostsLives::No);
  }
}

void PausePanelController::Leave(CostsLives costsLives) {
  // Set before the work below, so a second tap cannot count another attempt or report the quit
  // twice. Time is restarted here because the resumption task is not started on this path.
  if (!IsOpen() || std::exchange(hasLeft, true)) return;
  const GameController& game = *GameController::instance;
  Time::SetScale(1);
  LevelDataController::instance->ConsumeItems();
  game.stage.Attempts().Add(1);
  if (costsLives == CostsLives::Yes) {
    OrangeHarvestDataController::instance->RecordQuit();
    PumkinDataController::instance->RecordQuit();
  }
  level_reports::Quit(game.stage, game.counterTimePlay);
  SceneController::instance->LoadScene("MainMenu", true);
}

}  // namespace pan
