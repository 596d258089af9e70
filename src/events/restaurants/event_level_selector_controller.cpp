/*
 * Shows an event restaurant's levels up to the reached key box, scrolls to the one that matters
 * and pays the box. Init works out the segment, the focus and the rows from the player's event
 * data; after a level, OnStart's routine calls it again for the same restaurant. A tap on a full
 * box comes back through OnClickOpenLevelBox, which records the payment and extends the list in
 * place. FocusLevel only sets a target, and Update glides the rows there. Closing hands the
 * current level back to the restaurant list and clears the rows shortly after.
 */
#include "events/restaurants/event_level_selector_controller.h"

#include "core/content/level_id.h"
#include "core/player/event_data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "events/restaurants/event_level_btn_controller.h"
#include "events/restaurants/event_restaurant_week.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_segments.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/levels/stage_views.h"

namespace pan {
namespace {

/// Coming back from a level, the menu settles before the list reopens.
constexpr double kReopenDelay = 0.25;
// Progress indices count from 0: highest levels 1 to 5 give 0, and 6 to 10 give 1. A highest level
// of 0 also gives 0, since -1 / 5 truncates towards zero.
constexpr int kLevelsPerBox = 5;
constexpr RowsGlide kGlide{.rate = 2, .slowest = 500};

EventDataController& Events() { return *EventDataController::instance; }

/// The index of the segment whose box opens by the highest level played.
int ProgressIndex(int chapter) { return (Events().GetHighestLevel(chapter) - 1) / kLevelsPerBox; }

bool IsPaid(int chapter, int progress) { return Events().HasRestaurantRewarded(chapter, progress); }

bool HasKey(int chapter, int id) {
  const int done = Events().GetLevelState(chapter, id);
  const LevelPtr level = Events().GetLevel(chapter, id);
  // If the level asks for 3, a state of 2 has no key and 3 has one. A level without data counts as
  // soon as its state is above 0.
  return done > 0 && (!level || done >= level->key);
}

int KeysUpTo(int chapter, int lastLevel) {
  int keys = 0;
  for (int id = 1; id <= lastLevel; ++id) keys += HasKey(chapter, id);
  return keys;
}

}  // namespace

REGISTER_COMPONENT(EventLevelSelectorController, UIView);

LevelSegment EventLevelSelectorController::Reached(int chapter) {
  return LevelSegment::Reached(Events().GetLevelProgressUnlock(chapter), Events().GetHighestLevel(chapter),
                               [chapter](int id) { return HasKey(chapter, id); });
}

bool EventLevelSelectorController::IsReachedBoxPaid(int chapter) { return IsPaid(chapter, ProgressIndex(chapter)); }

void EventLevelSelectorController::OnStart() { StartRoutine(ReopenAfterLevel()); }

Routine EventLevelSelectorController::ReopenAfterLevel() {
  co_await Wait(kReopenDelay);
  isScrollDirty = false;
  const LevelPtr& played = LevelDataController::instance->currentLevel;
  // Only the list of the restaurant just played reopens.
  if (Events().currentChapter > 0 && played && played->chapter == eventResId) Init(eventResId);
}

void EventLevelSelectorController::Init(int chapter) {
  DestroyRows();
  // A list reopened within 0.2 seconds of closing still has its delayed removal pending, which
  // would take the new rows away.
  rowsRemoval.Stop();
  EventDataController& events = Events();
  events.currentChapter = chapter;
  restaurantText->SetText(RestaurantTitle(chapter));
  detailStrip->SetActive(false);
  Open();
  // Read now: the box that the rows make forgets it.
  const LevelPtr won = LevelDataController::instance->lastestPassedLevel;

  const LevelSegment segment = Reached(chapter);
  const int progress = ProgressIndex(chapter);
  const bool isPaid = IsPaid(chapter, progress);
  const int shownEnd = isPaid ? segment.nextEnd : segment.end;
  const bool hasAllKeys = segment.keys == shownEnd;

  const int withoutKey = events.GetFocusKeyLevel(chapter);
  focusLevelIndex = std::max(events.GetNextLevel(chapter), withoutKey);
  // If the next level lies past the list, the focus falls back to the level still lacking its key.
  // With shownEnd 10, next 11 and withoutKey 3, it goes from 11 to 3.
  if (focusLevelIndex > shownEnd) focusLevelIndex = std::min(withoutKey, shownEnd);

  // A box that has paid leaves no box behind, once every key of the list is in.
  const bool isLastBoxPaid = IsPaid(chapter, (shownEnd - 1) / kLevelsPerBox);
  // The two flags ask about different boxes: inGap about the one at shownEnd, index 1 for 10
  // levels, and inOwnRow about the one of the highest level played.
  AddRows(chapter, shownEnd, !(hasAllKeys && isLastBoxPaid), !(hasAllKeys && isPaid));

  isScrollDirty = false;
  if (hasAllKeys && !isPaid) {
    // The key count equals shownEnd here, so this scrolls to the last level, beside the box that
    // is ready to open.
    FocusLevel(segment.keys);
  } else if (won && won->chapter == eventResId) {
    FocusLevel(won->id);
  }
}

void EventLevelSelectorController::AddRows(int chapter, int lastLevel, bool inGap, bool inOwnRow) {
  const std::vector<LevelRow> rows = LayOutLevels(lastLevel, {.inGap = inGap, .inOwnRow = inOwnRow});
  auto& row = rowPrefab.Inspect<EventLevelBtnContainer>();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Existing rows are refilled before new ones are made. Rows beyond the new count stay as they
    // are, so a shorter list has to be cleared first, as Init does.
    if (i < activeLvlContainer.size()) {
      activeLvlContainer[i]->Init(chapter, rows[i].levels, rows[i].hasKeyBox);
    } else {
      activeLvlContainer.push_back(row.Spawn(chapter, rows[i].levels, *levelContainer, rows[i].hasKeyBox));
    }
  }
}

void EventLevelSelectorController::OnClose() {
  // Whoever closes the list has chosen to stay in the menu.
  levelStart.Stop();
  isLockUI = false;
  GiveBackCurrentLevel();
  rowsRemoval = After(
      0.2, [this] { DestroyRows(); }, Clock::Real);
}

// The restaurant's list may lie under this one: its card explains the level selected in it again.
void EventLevelSelectorController::GiveBackCurrentLevel() {
  LevelDataController& levels = *LevelDataController::instance;
  const auto list = FindComponent<LevelSelectorController>();
  // While a scene loads, the current level belongs to the kitchen and must stay. A level that is
  // not an event's needs no giving back.
  if (SceneController::instance->IsLoading() || !levels.currentLevel || !levels.currentLevel->IsEvent()) return;
  if (list && list->currentLevelBtn) levels.LoadLevel(list->currentLevelBtn->chapter, list->currentLevelBtn->index);
}

void EventLevelSelectorController::DestroyRows() {
  currentLevelBtn = nullptr;
  for (const auto& row : std::exchange(activeLvlContainer, {})) {
    // Hiding takes effect for a button whose Settle is still due: it returns early on an inactive
    // node and selects nothing.
    row->node.SetActive(false);
    row->node.Destroy();
  }
  levelContainer->SetPosition(levelContainer->position.WithY(0));
}

void EventLevelSelectorController::OnClickOpenLevelBox() {
  const int chapter = Events().currentChapter;
  Open();
  const LevelSegment segment = Reached(chapter);
  const int progress = ProgressIndex(chapter);
  const std::optional<RewardOffer> reward = EventBoxReward(Events().GetHighestLevel(chapter));
  // The box is marked even when there is no reward to show, and before the panel opens. Segment,
  // index and reward are read ahead of this, while the box still counts as unpaid.
  Events().SetRestaurantRewarded(chapter, progress);
  if (reward) RewardPanelController::instance->Init(*reward);
  if (segment.IsLast()) return;

  const int count = segment.nextEnd;
  // Refilled buttons select themselves only while the list has no current button, so the old
  // selection must go before AddRows.
  if (currentLevelBtn) std::exchange(currentLevelBtn, nullptr)->OnLostFocus();
  AddRows(chapter, count, true, KeysUpTo(chapter, count) != count);
  // The buttons read the focus when they settle 0.1 seconds later, so setting it after AddRows is
  // early enough.
  focusLevelIndex = Events().GetNextLevel(chapter);
  FocusLevel(focusLevelIndex);
}

Ref<EventLevelBtnController> EventLevelSelectorController::GetLevelBtn(int id) const {
  for (const auto& row : activeLvlContainer) {
    if (const auto button = row->GetLevelBtn(eventResId, id)) return button;
  }
  return nullptr;
}

int EventLevelSelectorController::GetContentScrollPos(int levelIndex) const {
  return ScrollPositionOf(levelIndex, std::ssize(activeLvlContainer));
}

void EventLevelSelectorController::FocusLevel(int levelIndex) {
  // The view stops the rows at their ends, so a target beyond them would never be reached, and would hold Play back.
  const float farthest = std::max(std::ssize(activeLvlContainer) * kLevelRowPitch - levelView->Size().y, 0.0f);
  // If the rows take up 1400 and the view 800, the farthest position is 600, and a target of 900
  // becomes 600. A list shorter than its view gets 0.
  targetScrollValue = static_cast<int>(std::clamp<float>(GetContentScrollPos(levelIndex), 0, farthest));
  isScrollDirty = true;
}

void EventLevelSelectorController::Update() {
  if (!isScrollDirty) return;
  float y = levelContainer->position.y;
  // Step moves y itself and answers whether the glide goes on; false ends the updates until the
  // next FocusLevel.
  isScrollDirty = kGlide.Step(y, targetScrollValue, Time::Delta());
  levelContainer->SetPosition(levelContainer->position.WithY(y));
}

}  // namespace pan
