/*
 * Builds the level list of a restaurant, picks the level it opens on and scrolls to it. Init finds
 * the reached segment, lays out its rows and selects the focus level, whose button reports back to
 * the card. FocusLevel only stores a target and raises `isScrollDirty`; Update moves the rows
 * until they are near it. The target depends on the row count, so rows must be added before a
 * level is focused.
 */
#include "menu/levels/level_selector_controller.h"

#include "core/messages/message_manager.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/boosters/item_btn_controller.h"
#include "menu/levels/key_box_btn_controller.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_segments.h"
#include "menu/levels/stage_views.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/restaurant_collection.h"
#include "progression/profile/profile_controller.h"

namespace pan {
namespace {

// The two speeds meet at 150 units: farther off, 4 times the distance is faster than 600 a second;
// closer in, 600 holds.
constexpr RowsGlide kGlide{.rate = 4, .slowest = 600};

/// The first level whose key takes two stages. The list stays on it until both are done.
constexpr LevelId kFirstReplay{1, 11};

}  // namespace

REGISTER_COMPONENT(LevelSelectorController, Component);

void LevelSelectorController::Awake() {
  goBackground->alpha = 0;
  HideCard();
}

void LevelSelectorController::Init(int chapter, bool isOpenOutside, bool withoutKeyBox) {
  DestroyRows();
  // Until a level is selected, the card would offer to play one of another restaurant.
  HideCard();
  goBackground->alpha = 0;
  for (const auto& slot : itemBtnControllers) slot->SetEnabled(false);
  // The reward boxes read their restaurant as they are switched on.
  levelSelectPanel->SetActive(false);
  levelSelectPanel->SetActive(true);

  const LevelSegment segment = LevelSegment::Reached(chapter);
  const int lastLevel = LastListedLevel(segment);
  // Compared with the last listed level, not the segment's end. If all 10 keys of a segment are in
  // but the list already runs on to 20, this is false, and the box waits for the next segment's
  // keys.
  const bool hasAllKeys = segment.keys == lastLevel;
  const bool isClaimed = DataController::instance->HasRestaurantRewarded(chapter);
  ChooseFocusLevel(chapter, lastLevel);
  // Once the restaurant's reward is claimed, the box gets no gap, and a row of its own only while
  // keys are missing.
  for (const LevelRow& row : LayOutLevels(lastLevel, {.inGap = !isClaimed, .inOwnRow = !isClaimed || !hasAllKeys})) {
    AddRow(chapter, row, isOpenOutside, withoutKeyBox);
  }

  // Drops a scroll left from the previous list, so that a new one starts only for a reason below.
  // A full set of keys goes before the level just won.
  isScrollDirty = false;
  const LevelPtr& won = LevelDataController::instance->lastestPassedLevel;
  if (hasAllKeys && !isClaimed) {
    FocusLevel(lastLevel);
  } else if (won && won->chapter == chapter) {
    FocusLevel(won->id);
  }
  if (!isOpenOutside) SelectFocusLevel(chapter);
}

// The card belongs to the list as it opens, rather than once the level's button has settled: it stands whole from the
// panel's first frame, since the panel grows in around it.
void LevelSelectorController::SelectFocusLevel(int chapter) {
  const Ref<LevelBtnController> button = GetLevelBtn(chapter, GetFocusLevelIndex());
  if (!button) return;
  // Turned off only around this call, so later selections pop in again.
  cardPopsIn = false;
  button->OnSelectLevel();
  cardPopsIn = true;
}

void LevelSelectorController::HidePanel() {
  isLockUI = false;
  isKeysAnim = false;
  levelSelectPanel->SetActive(false);
  // Rows still gliding are kept; the next Init destroys them.
  if (!isScrollDirty) DestroyRows();
}

void LevelSelectorController::OnClickOpenLevelBox() {
  const int chapter = DataController::instance->currentChapter;
  levelSelectPanel->SetActive(true);
  const LevelSegment segment = LevelSegment::Reached(chapter);
  // After the last segment there is nothing to add to the list, so the certificate is shown and
  // the rows stay as they are.
  if (segment.IsLast()) return FindComponent<ProfileController>()->ShowCertificateCover(chapter);

  const int lastLevel = LastListedLevel(segment);
  const std::vector<LevelRow> rows = LayOutLevels(lastLevel, {.inOwnRow = segment.keys != lastLevel});
  // The buttons are about to be given other contents, so the selection is cleared first.
  if (currentLevelBtn) std::exchange(currentLevelBtn, nullptr)->OnLostFocus();
  // Refills the rows in place and spawns only the extra ones: going from 10 levels to 20 turns 4
  // rows into 7, so 3 are added.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i < activeLvlContainer.size()) {
      activeLvlContainer[i]->Init(chapter, rows[i].levels, rows[i].hasKeyBox, false, false);
    } else {
      AddRow(chapter, rows[i], false, false);
    }
  }
}

// Without a map or a chest on it, the list stops at the segment's end even when all keys are in.
int LevelSelectorController::LastListedLevel(const LevelSegment& segment) {
  const auto map = FindComponent<RestaurantCollection>();
  const auto chest = map ? map->GetBoxKeyOnZoneController() : nullptr;
  return segment.HasAllKeys() && chest && !chest->IsOpenable() ? segment.nextEnd : segment.end;
}

void LevelSelectorController::AddRow(int chapter, const LevelRow& row, bool isOpenOutside, bool withoutKeyBox) {
  activeLvlContainer.push_back(levelContainerPrefab.Inspect<LevelBtnContainer>().Spawn(
      chapter, row.levels, *levelContainer, row.hasKeyBox, isOpenOutside, withoutKeyBox));
}

void LevelSelectorController::DestroyRows() {
  // The selected button belongs to one of these rows and must not be used after them.
  currentLevelBtn = nullptr;
  for (const auto& row : std::exchange(activeLvlContainer, {})) {
    row->node.SetActive(false);
    row->node.Destroy();
  }
}

Ref<LevelBtnController> LevelSelectorController::GetLevelBtn(int chapter, int id) const {
  for (const auto& row : activeLvlContainer) {
    if (const auto button = row->GetLevelBtn(chapter, id)) return button;
  }
  return nullptr;
}

// Prefers the later of the next level and the first without its key. With those at 11 and 5 and a
// list that ends at 10, 11 is not listed, so the focus falls back to 5.
void LevelSelectorController::ChooseFocusLevel(int chapter, int lastLevel) {
  DataController& data = *DataController::instance;
  const int withoutKey = data.GetFocusKeyLevel(chapter);
  focusLevelIndex = std::max(data.GetNextLevel(chapter), withoutKey);
  if (focusLevelIndex > lastLevel) focusLevelIndex = std::min(withoutKey, lastLevel);
}

// In restaurant 1, a focus of 12 steps back to 11 while level 11 has at most one stage done. The
// step is stored, but a second call does not repeat it, since 10 is not the replay level.
int LevelSelectorController::GetFocusLevelIndex() {
  DataController& data = *DataController::instance;
  const bool isJustPast = LevelId{data.currentChapter, focusLevelIndex - 1} == kFirstReplay;
  if (isJustPast && data.GetLevelState(kFirstReplay.chapter, kFirstReplay.level) <= 1) --focusLevelIndex;
  return focusLevelIndex;
}

// Also moves the stored focus level, measured against the segment's own end rather than the last
// listed level.
bool LevelSelectorController::IsEnableGiftBox() {
  const int chapter = DataController::instance->currentChapter;
  const LevelSegment segment = LevelSegment::Reached(chapter);
  ChooseFocusLevel(chapter, segment.end);
  return segment.HasAllKeys() && focusLevelIndex == segment.end;
}

void LevelSelectorController::OnFindExtraJob() {
  DataController& data = *DataController::instance;
  const int chapter = data.currentChapter;
  const int job = data.ExtraJobData.GetExtraJobId(chapter);
  if (data.GetHighestLevel(chapter) >= job) {
    FocusLevel(job);
    if (const auto button = GetLevelBtn(chapter, job)) button->OnSelectLevel();
    return;
  }
  // The job is still out of reach, so the player is sent to the first level without its key. If
  // that is not in the list, the key box is clicked instead.
  FocusCurrentLevel();
  if (const auto button = GetLevelBtn(chapter, data.GetFocusKeyLevel(chapter))) {
    button->OnSelectLevel();
  } else if (const auto box = FindComponent<KeyBoxBtnController>()) {
    box->OnClickBox();
  }
}

void LevelSelectorController::SetAnimOpenChest(std::function<void()> onComplete) {
  imgOpenChest->SetActive(true);
  skeOpenChest->Play("drop");
  skeOpenChest->Queue("idle2");
  // The callback hangs on the last clip, so it runs once the chest has dropped and opened.
  skeOpenChest->Queue("open", {.onComplete = std::move(onComplete)});
}

int LevelSelectorController::GetContentScrollPos(int levelIndex) const {
  return ScrollPositionOf(levelIndex, std::ssize(activeLvlContainer));
}

void LevelSelectorController::FocusLevel(int level) {
  targetScrollValue = GetContentScrollPos(level);
  isScrollDirty = true;
}

// Aims at the middle level of the last row: 4 rows give 4 * 3 - 1 = 11, which is in the fourth.
void LevelSelectorController::FocusBoxKey() { FocusLevel(std::ssize(activeLvlContainer) * kLevelsPerRow - 1); }

void LevelSelectorController::FocusCurrentLevel() {
  DataController& data = *DataController::instance;
  FocusLevel(data.GetFocusKeyLevel(data.currentChapter));
  if (const LevelPtr& level = LevelDataController::instance->currentLevel) {
    // The message carries the level now loaded, which need not be the one scrolled to.
    MessageManager::Send(msg::OnFocusLevel{level->Id()});
  }
}

void LevelSelectorController::Update() {
  if (!isScrollDirty) return;
  float y = levelContainer->position.y;
  // Step returns false within 20 units of the target, which ends the scroll without snapping to
  // it.
  isScrollDirty = kGlide.Step(y, targetScrollValue, Time::Delta());
  levelContainer->SetPosition(levelContainer->position.WithY(y));
}

}  // namespace pan
