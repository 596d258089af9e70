/*
 * Fills the popup for a single level and makes that level the current one. ShowBoosterSelectPanel
 * has to come first, since it stores the level that LoadPanel and its parts read without a null
 * check. LoadPanel then sets the terms, the stage stars with their rewards, and the booster slots.
 * Playing is passed on to the menu's LevelSelectorController, so that component must exist in the
 * scene.
 */
#include "menu/boosters/level_detail_panel.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "menu/boosters/booster_in_level_detail_panel.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/levels/stage_views.h"

namespace pan {

REGISTER_COMPONENT(StarInLevelDetailPanel, Component);
REGISTER_COMPONENT(LevelDetailPanel, UIView);

// Hiding the empty star uncovers the gold one beneath it.
void StarInLevelDetailPanel::OnComplete() { _startUncomplete->node.SetActive(false); }
void StarInLevelDetailPanel::SetRewardEnable(bool isEnable) { _rewardImage->node.Parent()->SetActive(isEnable); }
void StarInLevelDetailPanel::SetRewardImage(Picture picture) { _rewardImage->picture = std::move(picture); }

void StarInLevelDetailPanel::ShowEmptyStar(std::string_view clip) {
  _startUncomplete->node.SetActive(true);
  _startUncomplete->Play(clip);
}

void LevelDetailPanel::ShowBoosterSelectPanel(LevelPtr levelData) {
  FindComponent<MainMenuController>()->HideUI();
  _levelData = std::move(levelData);
  DataController::instance->currentChapter = _levelData->chapter;
  LevelDataController::instance->LoadLevel(_levelData->chapter, _levelData->id);
}

void LevelDetailPanel::LoadPanel() {
  LoadLevelCondition();
  LoadLevelProcess();
  LoadBooster();
}

void LevelDetailPanel::LoadLevelCondition() {
  StageTerms{*_objectiveIcon, *_objectiveText, *_limitIcon, *_limitText, *_conditionIcon}.Show(*_levelData);
}

void LevelDetailPanel::LoadLevelProcess() {
  const int done = _levelData->Stars();
  // Each finished stage moves the bar by a half: 0 stars give 0, 1 gives 0.5 and 2 give 1.
  _levelProcess->SetValue(done * 0.5f);
  for (int stage = 0; stage < kStagesPerLevel; ++stage) {
    StarInLevelDetailPanel& star = *starInLevelDetailPanels.at(stage);
    // With one star done, stage 0 shows gold, stage 1 blinks as the next to play, and later stages
    // stay idle.
    if (stage < done) {
      star.OnComplete();
    } else if (stage == done) {
      star.OnNextLevel();
    } else {
      star.OnUnComplete();
    }
    // The key's stage counts from 1 and the loop from 0, so a key of 2 matches stage index 1, and
    // a key of 0 matches none. Where a stage has both a key and gems, the key's picture is shown.
    const bool paysKey = stage + 1 == _levelData->key;
    star.SetRewardEnable(paysKey || ClampedAt(_levelData->gemreward, stage) > 0);
    star.SetRewardImage(paysKey ? _keySprite : _gemSprite);
  }
}

void LevelDetailPanel::LoadBooster() {
  for (const auto& slot : boosterInLevelDetailPanels) slot->LoadBooster();
}

void LevelDetailPanel::OnClickPlay() { FindComponent<LevelSelectorController>()->OnClickPlay(); }

void LevelDetailPanel::OnOpen() {
  // Sets the counter to the value that ends the entry popups of the main menu.
  DataController::instance->countShowPopupMainHome = MainMenuController::kEntryPopupsOver;
  UIController::instance->isShowLevelDetail = true;
}

void LevelDetailPanel::OnClose() {
  // The tab goes back to the map, and the flag raised in OnOpen is lowered again.
  FindComponent<MainMenuController>()->tabIndex = MenuTab::kMap;
  UIController::instance->isShowLevelDetail = false;
}

}  // namespace pan
