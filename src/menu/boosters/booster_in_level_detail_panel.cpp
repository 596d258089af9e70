/*
 * Drives a booster slot that is locked, counting down an unlimited period, or showing its stock.
 * LoadBooster picks one of the three and resets what an earlier load left behind. It must run
 * again whenever the item's state may have changed, because canInteract and the stock count used
 * by OnClick are set there.
 */
#include "menu/boosters/booster_in_level_detail_panel.h"

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/time/countdown_tick.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr Color kLockedTint{0.7, 0.7, 0.7, 1};

}  // namespace

REGISTER_COMPONENT(BoosterInLevelDetailPanel, BoosterSlot);

void BoosterInLevelDetailPanel::LoadBooster() {
  const bool isUnlimited = IsUnlocked() && DataController::instance->IsUnlimitedItem(itemId);
  canInteract = !isUnlimited;
  isActive = false;
  tick->SetActive(false);
  boosterImage->color = IsUnlocked() ? Color{} : kLockedTint;
  _lockedBooster->SetActive(!IsUnlocked());
  _infinityBooster->SetActive(isUnlimited);
  // The old countdown is stopped before the early return for a locked booster, so no earlier
  // routine goes on writing the time.
  countdown.Stop();
  if (!IsUnlocked()) return ShowLocked();

  if (isUnlimited) {
    countdown = StartRoutine(CountDown());
  } else {
    quatity = Stock();
  }
  Present();
}

Routine BoosterInLevelDetailPanel::CountDown() {
  const Unlimited mode = UnlimitedModeOf(itemId).value();
  // The loop ends at zero, and max keeps an expired period from counting below it. With 125
  // seconds left the label reads 02:05; minutes are not split into hours.
  while (const int left = std::max(DataController::instance->PeriodOf(mode).SecondsLeft(), 0)) {
    _infinityBoosterTimeLeftText->SetText(
        fmt::format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute));
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void BoosterInLevelDetailPanel::ShowStock() {
  BoosterSlot::ShowStock();
  // ShowLocked hides this badge, so showing the stock has to switch it on again.
  itemCount->node.Parent()->SetActive(true);
}

void BoosterInLevelDetailPanel::OnClick() {
  if (!canInteract) {
    if (quatity <= 0) OnClickTut();
    return;
  }
  if (!IsUnlocked()) return ShowUnlockMessage();

  // The count is the one from the last LoadBooster. A slot whose equip tutorial is still due goes
  // to the shop path even with stock.
  const bool leadsToShop = quatity <= 0 || IsEquipTutorialDue();
  isActive = !IsEquipped() && !leadsToShop;
  if (leadsToShop) return OnClickTut();
  if (isActive) {
    LevelDataController::instance->AddItem(itemId);
  } else {
    LevelDataController::instance->RemoveItem(itemId);
  }
  tick->SetActive(isActive);
}

void BoosterInLevelDetailPanel::ShowEquipTutorial() {
  BoosterSlot::ShowEquipTutorial();
  DataController::instance->SaveData();
}

void BoosterInLevelDetailPanel::AutoUse(bool automatic) {
  canInteract = !automatic;
  // When automatic use ends, isActive is taken from the level's equipped items again.
  if (!automatic) isActive = IsEquipped();
}

void BoosterInLevelDetailPanel::SetBoosterImage(Picture picture) { boosterImage->picture = std::move(picture); }

}  // namespace pan
