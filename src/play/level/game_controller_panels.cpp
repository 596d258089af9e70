/// The ways in which a level opens its panels.
#include "core/panels/ui_controller.h"
#include "engine/input/input.h"
#include "play/level/game_controller.h"
#include "play/panels/end/lose_panel_controller.h"
#include "play/panels/end/win_panel_controller.h"
#include "play/panels/offers/end_game_item_panel.h"
#include "play/panels/pause/pause_panel_controller.h"
#include "services/ads/ads_controller.h"

namespace pan {
namespace {

constexpr double kPauseAdDelay = 0.4;

// Likes are the hearts of the whole level, even where the goal is something else.
LevelStatistics StatisticsOf(const GameController& game) {
  return {.combos = game.totalCombo5, .likes = game.totalHeart, .dishes = game.ServedCount()};
}

}  // namespace

void GameController::Update() {
  if (Input::BackReleased()) OnHidePanel();
}

// One key press does one thing: it closes the top panel of the stack, else an open pause panel,
// else it pauses. While `CanBack` is false it does nothing.
void GameController::OnHidePanel() {
  UIController& ui = *UIController::instance;
  if (!ui.CanBack) return;
  if (const auto top = ui.GetCurrentUi()) {
    top->OnHide();
  } else if (pausePanel->IsOpen()) {
    // Paused while the goal popup still held the back key, so the panel never reached the back stack.
    pausePanel->OnHide();
  } else if (CanPause()) {
    OpenPausePanel();
  }
}

// Only this button can bring an advertisement; pausing by the back key or by leaving the
// application goes straight to OpenPausePanel.
void GameController::OnClickPause() {
  if (!CanPause()) return;
  OpenPausePanel();
  ShowInterstialAds();
}

void GameController::OnApplicationPause(bool /*paused*/) {
  // The argument is ignored, so leaving and returning are treated alike. A stopped clock means
  // that something already holds the game, and no second panel is opened.
  if (Time::Scale() != 0 && !isShowAds && CanPause()) OpenPausePanel();
}

void GameController::ShowInterstialAds() {
  // Real time, so the delay also passes while the clock is stopped. Whether an advertisement may
  // be shown is asked only when it is over.
  AfterReal(kPauseAdDelay, [this] {
    AdsController& ads = *AdsController::instance;
    if (ads.CanShowIntersAds(stage.id.chapter, stage.id.level, InterstitialTrigger::Pause)) {
      ads.ShowInterstitial({}, "GamePause");
    }
  });
}

void GameController::OpenPausePanel() { pausePanel->Init(); }

void GameController::OpenOffer(int itemId) { itemPanel->Init(itemId); }

void GameController::OpenWinPanel(int gold, int rubies) {
  winPanel->Init({.gold = gold, .comboGold = comboGold, .rubies = rubies}, StatisticsOf(*this));
}

void GameController::OpenLosePanel(const Text& progress, bool isConditionViolate) {
  losePanel->Init(progress, isConditionViolate, StatisticsOf(*this));
}

}  // namespace pan
