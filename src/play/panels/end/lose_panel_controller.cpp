/*
 * Fills in and opens the panel for a lost stage, then handles its two exits. Init shows the missed
 * goal, the statistics and the harvest strips, and the buttons follow half a second later. A
 * replay may pass through an interstitial before OnReplay charges one energy and loads the scene,
 * while the upgrade exit, which hiding the panel also takes, leads to the menu. Both exits share
 * isLeaving, so the first click wins unless a replay short of energy clears the flag.
 */
#include "play/panels/end/lose_panel_controller.h"

#include "core/player/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"
#include "play/level/stage_icons.h"
#include "play/panels/end/harvest_strip.h"
#include "progression/energy/energy_panel_controller.h"
#include "services/ads/ads_controller.h"

namespace pan {

REGISTER_COMPONENT(MissedGoal, Component);
REGISTER_COMPONENT(LosePanelController, EndPanel);
REGISTER_COMPONENT(EventLosePanel, LosePanelController);

namespace {

constexpr double kButtonsDelay = 0.5;
constexpr double kReplayAdDelay = 0.4;

}  // namespace

void MissedGoal::Show(const Text& progress, bool isConditionViolate) {
  const Stage& stage = GameController::instance->stage;
  objectiveIcon->picture = IconOf(stage.goal);
  objectiveProgressText->SetText(progress);
  conditionIcon->node.SetActive(stage.rule != StageRule::None);
  conditionIcon->picture = IconOf(stage.rule);
  conditionTick->picture = isConditionViolate ? tickSprites.front() : tickSprites.back();
}

void LosePanelController::Init(const Text& objectiveProgress, bool isConditionViolate,
                               const LevelStatistics& statistics) {
  Open();
  Part<MissedGoal>().Show(objectiveProgress, isConditionViolate);
  Part<StatisticsRow>().Show(statistics);
  for (const Ref<HarvestStrip>& harvest : Harvests()) harvest->ShowLoss();
  After(kButtonsDelay, [this] { ShowUnderFingers(*buttons); });
}

void LosePanelController::OnClickReplay() {
  // The exchange sets the flag and returns its old value, so a second click during the delay or
  // the ad does nothing.
  if (std::exchange(isLeaving, true)) return;
  const LevelId level = GameController::instance->stage.id;
  if (!isEvent && AdsController::instance->CanShowIntersAds(level.chapter, level.level, InterstitialTrigger::Pause)) {
    AfterReal(kReplayAdDelay, [this] { ReplayAfterInterstitial(); });
  } else {
    OnReplay();
  }
}

void LosePanelController::ReplayAfterInterstitial() {
  // The callback tests its Ref first, so an ad that closes after the panel has gone starts no
  // replay.
  const auto onClosed = [self = Ref(this)] {
    if (self) self->OnReplay();
  };
  AdsController::instance->ShowInterstitial(onClosed, "LoseReplay");
}

void LosePanelController::OnReplay() {
  DataController& data = *DataController::instance;
  if (!data.IsUnlimitedEnergy()) {
    if (data.Energy() <= 0) {
      // The player stays on this panel, so both exits must work again.
      isLeaving = false;
      energyPanelPrefab.Inspect<EnergyPanelController>().Spawn(*node.Parent());
      return;
    }
    // With 1 energy left the replay goes ahead and leaves 0; the next one opens the energy panel
    // instead.
    data.SetEnergy(data.Energy() - 1);
  }
  const int chapter = GameController::instance->stage.id.chapter;
  SceneController::instance->LoadScene(ProgressView::For(isEvent).GetGamePlayScene(chapter), true);
}

void LosePanelController::OnClickUpgrade() {
  if (std::exchange(isLeaving, true)) return;
  LeaveForMenu("LosePanel");
  for (const Ref<HarvestStrip>& harvest : Harvests()) harvest->CheckCountLevelLose();
}

void LosePanelController::OnHide() {
  if (!isLeaving && Close()) OnClickUpgrade();
}

}  // namespace pan
