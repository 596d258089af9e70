// The card beside the level list, which describes the selected level.
#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "menu/boosters/item_btn_controller.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/levels/stage_views.h"

namespace pan {
namespace {

constexpr float kPopSeconds = 0.2;
// PopIn and HideCard stop a running scale tween by this key, including the one that ShrinkCard
// starts.
constexpr const char* kScaleTween = "card";

// Kills the old tween first, or it would go on changing the scale set here. A growing card starts
// from zero; otherwise it stands at full size at once.
void PopIn(Node& card, bool grows) {
  Tween::Kill(card, kScaleTween);
  card.SetScale(grows ? Vec2{} : Vec2{1, 1});
  if (grows) Tween::Scale(card, 1, kPopSeconds).Eased(Ease::InOutBack).Keyed(kScaleTween);
}

// `stage` counts from 0 but `level.key` from 1, so a key of 2 marks the second marker.
void Mark(SubLevelBtnController& marker, const LevelData& level, int stage, bool isCurrent, bool isLit) {
  marker.Init(isCurrent, isLit, stage + 1 == level.key, ClampedAt(level.gemreward, stage) > 0);
}

}  // namespace

// Reads the level from LevelDataController, not from the button, so the button must have loaded it
// before calling this.
void LevelSelectorController::OnSelectLevel(LevelBtnController& levelBtn) {
  const LevelPtr level = LevelDataController::instance->currentLevel;
  // Selecting the same button again leaves the booster slots alone. So does the first selection
  // after the rows are rebuilt, as DestroyRows clears `currentLevelBtn`.
  if (currentLevelBtn && currentLevelBtn != &levelBtn) {
    for (const auto& slot : itemBtnControllers) slot->OnSelectLevelChange();
    currentLevelBtn->OnLostFocus();
  }
  currentLevelBtn = levelBtn;
  ShowDetailLevel(level->chapter, level->id);
  DescribeLevel(*level);
  for (const auto& slot : itemBtnControllers) slot->SetEnabled(true);
  // A scroll already under way wins, such as the one Init starts towards a level just won.
  if (!isScrollDirty) FocusLevel(levelBtn.index);
  MessageManager::Send(msg::OnOpenLevelSelect{level->Id()});
}

void LevelSelectorController::DescribeLevel(const LevelData& level) {
  const int stars = level.Stars();
  txtNameLevel->SetText(DataController::instance->GetLevelText(level.chapter, level.id));
  // The bar has three states: empty with no stage done, half with some, full with all.
  imgFillSubLevel->fill = stars == 0 ? 0 : stars < kStagesPerLevel ? 0.5f : 1;

  const int look = stars == 0 ? 0 : 1;
  imgBgZone1->picture = sprBgs.at(look);
  imgBgTrongZone1->picture = sprBgTrongs.at(look);
  imgTitleZone1->picture = sprTitles.at(look);

  for (int stage = 0; stage < kStagesPerLevel; ++stage) {
    // With one stage done, the first two markers are lit and the second is the current one.
    Mark(*subLevelBtnsZone1.at(stage), level, stage, stage == stars, stage <= stars);
  }
  StageTerms{*objectiveIconZone1, *objectiveTextZone1, *limitIconZone1, *txtLimitCount, *conditionIconZone1, "s"}.Show(
      level);
}

// A finished level gets the completed note, unless it is the extra job, which makes it playable
// again. The early lines also undo MakeWayForUpgrades.
void LevelSelectorController::ShowDetailLevel(int chapter, int id) {
  DataController& data = *DataController::instance;
  const bool isDone = data.GetLevelState(chapter, id) >= kStagesPerLevel;
  const bool isExtraJob = isDone && data.ExtraJobData.IsExtraJob(chapter, id);
  const bool isPlayable = !isDone || isExtraJob;

  goBackground->alpha = 0;
  imgBackground->SetEnabled(false);
  playBtn->SetActive(isExtraJob);
  extraJobZone1->SetActive(isExtraJob);
  subLevelBtnsZone1.at(0)->node.Parent()->SetActive(!isExtraJob);
  detailLevelZone1->SetActive(isPlayable);
  notifyZone1->SetActive(false);

  // While a chest opens over the list, neither the pop nor the note comes up, so a card that
  // HideCard left at scale zero stays unseen. An extra job is shown all the same.
  if (isOpenKeyWithBoxOutside && !isExtraJob) return;
  if (isPlayable) {
    PopIn(*detailLevelZone1, cardPopsIn);
  } else {
    ShowCompletedNote(chapter, id);
  }
}

void LevelSelectorController::ShowCompletedNote(int chapter, int id) {
  const LevelPtr level = LevelDataController::instance->GetLevelData(chapter, id);
  txtNotifyTitleZone1->SetText(DataController::instance->GetLevelText(chapter, id));
  notifyZone1->SetActive(true);
  // All stages are done here, so each marker is lit and none is current.
  for (int stage = 0; stage < kStagesPerLevel; ++stage) Mark(*subLevelNotiZone1.at(stage), *level, stage, false, true);
  PopIn(*notifyZone1, cardPopsIn);
}

void LevelSelectorController::HideCard() {
  playBtn->SetActive(false);
  for (const Ref<Node>& card : {detailLevelZone1, notifyZone1}) {
    // A tween left running would scale the hidden card up again.
    Tween::Kill(*card, kScaleTween);
    card->SetActive(false);
    card->SetScale({});
  }
}

// HideCard does not touch the backdrop, which stays up until ShowDetailLevel or, for its alpha,
// Init takes it down.
void LevelSelectorController::MakeWayForUpgrades() {
  HideCard();
  goBackground->alpha = 1;
  imgBackground->SetEnabled(true);
}

// The cards stay active at scale zero; PopIn sets the scale again when one is next shown.
void LevelSelectorController::ShrinkCard(float seconds) {
  for (const Ref<Node>& card : {detailLevelZone1, notifyZone1}) Tween::Scale(*card, 0, seconds).Keyed(kScaleTween);
}

}  // namespace pan
