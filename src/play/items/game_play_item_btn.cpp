/*
 * Shows one booster's state and toggles the player's pick. Refresh works out a single state from
 * the player's data, in the order locked, unlimited, ticked, in stock, and sets all the icons from
 * it. It runs on a timer and after each toggle, so changes made elsewhere appear without an event.
 * OnClick tests nearly the same conditions before it emits one.
 */
#include "play/items/game_play_item_btn.h"

#include "core/notices/tooltip_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(GamePlayItemBtn, Component);

namespace {

constexpr double kRefreshSeconds = 0.25;

}  // namespace

void GamePlayItemBtn::OnEnable() {
  // A pick does not outlast the panel: each time the button is enabled it starts unpicked.
  isActive = false;
  StartRoutine(UpdateDisplay());
}

Routine GamePlayItemBtn::UpdateDisplay() {
  while (true) {
    Refresh();
    // Waits in real time, so the display keeps up even when the game clock is stopped.
    co_await WaitReal(kRefreshSeconds);
  }
}

void GamePlayItemBtn::Refresh() {
  // A booster already active in this level counts as unlocked, whatever the unlock condition says.
  const bool isLocked = !IsUnlocked() && !IsChosen();
  lockIcon->SetActive(isLocked);
  const LevelId unlock = DataController::instance->GetItemUnlockCondition(itemId);
  // The text names a level without its chapter, so it appears just for boosters that unlock in the
  // current one.
  unlockLevelPanel->SetActive(isLocked && unlock.chapter == DataController::instance->currentChapter);
  unlockLevelTxt->SetText(Tr("play_unlock_level", unlock.level));

  // Zero for a locked booster, which hides the clock and leaves the later conditions to the lock.
  const int seconds = isLocked ? 0 : UnlimitedSeconds();
  limitlessPanel->SetActive(seconds > 0);
  // 125 seconds read "02:05". Minutes do not roll over into hours, so 3600 seconds read "60:00".
  limitlessTimeTxt->SetText(fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));

  const bool isTicked = seconds == 0 && (isActive || IsChosen());
  tick->SetActive(isTicked);
  selected->SetActive(isTicked);

  // Badge and plus sign share this condition and split on the stock, so they are not shown
  // together.
  const bool showsStock = !isLocked && seconds == 0 && !isTicked;
  itemCount->SetText(Stock());
  itemCount->node.Parent()->SetActive(showsStock && Stock() > 0);
  plusIcon->SetActive(showsStock && Stock() <= 0);
  recommendTag->SetActive(!isLocked && !IsChosen() && LevelDataController::instance->GetRecommendItemId() == itemId);
}

void GamePlayItemBtn::OnClick() {
  if (IsChosen()) return;
  if (!IsUnlocked()) {
    node.Require<TooltipController>().InitWithMessage(DataController::instance->GetItemUnlockMessage(itemId));
    return;
  }
  // While the unlimited period runs there is nothing to pick or buy, so the tap has no effect.
  if (UnlimitedSeconds() > 0) return;
  if (Stock() <= 0) {
    onClickBuy.Emit(itemId);
    return;
  }
  isActive = !isActive;
  (isActive ? onPick : onUnpick).Emit(itemId);
  Refresh();
}

bool GamePlayItemBtn::IsUnlocked() const { return DataController::instance->IsItemUnlocked(itemId); }

bool GamePlayItemBtn::IsChosen() const { return LevelDataController::instance->CheckItemActive(itemId); }

int GamePlayItemBtn::Stock() const { return DataController::instance->GetItemQuantity(itemId); }

int GamePlayItemBtn::UnlimitedSeconds() const {
  const std::optional<Unlimited> mode = UnlimitedModeOf(itemId);
  // A booster without an unlimited mode reports 0, the same as one whose period is over.
  return mode ? DataController::instance->PeriodOf(*mode).SecondsLeft() : 0;
}

}  // namespace pan
