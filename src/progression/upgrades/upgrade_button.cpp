/*
 * Draws one upgrade item as the save has it and sees a stored upgrade through to its level-up.
 * `Init` shows the box or the level and then picks up the upgrade, which is replayed if a level
 * completed it, completed if its time is up, or else waited for. Waits and level-ups share one
 * task, so starting either ends the one before.
 */
#include "progression/upgrades/upgrade_button.h"

#include "core/audio/audio_controller.h"
#include "core/save/save_records.h"
#include "engine/animation/animator.h"
#include "engine/data/preferences.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "progression/upgrades/upgrade_controller.h"
#include "stations/looks/level_image.h"

namespace pan {
namespace {

constexpr double kBoxOpeningSeconds = 0.7;
constexpr double kBoxEffectSeconds = 2;
constexpr double kLevelUpDelay = 0.5;
constexpr double kUpgradeEffectSeconds = 1;

/// 1 once the player has seen the item come out of its box.
IntPref BoxOpened(int itemId) { return IntPref(fmt::format("box_open{}", itemId)); }

}  // namespace

REGISTER_COMPONENT(UpgradeButton, Component);
REGISTER_COMPONENT(MachineBtnController, UpgradeButton);
REGISTER_COMPONENT(IngredientBtnController, UpgradeButton);

Picture UpgradeButton::PictureAt(int level) const { return image->sprites.At(level); }

void UpgradeButton::OnLoaded() { node.name = fmt::format("Item{}", itemId); }

void UpgradeButton::Init() {
  const UpgradeItem item = Item();
  const bool isUnlocked = item.IsUnlocked();
  // An unlocked item still starts in its box until the opening has been seen once.
  const bool isBoxed = !isUnlocked || BoxOpened(itemId).Get() == 0;
  recommendTag->SetActive(isUnlocked && item.IsRecommended());
  ShowBox(isBoxed);
  if (!isUnlocked) return;

  ShowLevel(item.Level());
  if (isBoxed) {
    // `Init` may run again during an opening, and two of them would play the effect and the sound
    // twice.
    opening.Stop();
    opening = StartRoutine(PlayOpenMysteryBox());
  }
  IsUpgradeProcessing();
}

Routine UpgradeButton::PlayOpenMysteryBox() {
  if (boxDelay > 0) co_await Wait(boxDelay);
  mysteryBox->Play("click_open");
  openBoxEffect.Instantiate(node)->DestroyAfter(kBoxEffectSeconds);
  AudioController::instance->PlaySfx(openBoxAudio);
  co_await Wait(kBoxOpeningSeconds);
  ShowBox(false);
  animator->Play("Pressed");
  // Set only at the end, so an opening that was cut short plays again next time.
  BoxOpened(itemId).Set(1);
}

void UpgradeButton::OnSelect() {
  if (!Item().IsUnlocked()) {
    mysteryBox->Play("idle");
    FindComponent<MainMenuController>()->ShowMessagePanel(Tr(Item().Traits().lockedKey));
    return;
  }
  animator->Play("Pressed");
  node.GetInParents<UpgradeController>()->Select(*this);
  focusFrame->SetActive(true);
  IsShowProcess = true;
}

void UpgradeButton::OnLostFocus() {
  // Lets the waiting routine complete the upgrade again, at once if the time ran out while the
  // item was selected.
  IsShowProcess = false;
  focusFrame->SetActive(false);
}

bool UpgradeButton::IsUpgradeProcessing() {
  const UpgradeItem item = Item();
  if (item.Process() && item.Process()->hasCompleteUpgradeInGame) {
    // Removed before the replay, so that the next call does not play it again.
    item.RemoveProcess();
    if (!item.IsMachine()) SetUpgradeTagActive(false);
    // The saved level already includes the upgrade, so the old one is shown first: an item at
    // level 3 appears at 2 and rises to 3 after the delay.
    ShowLevel(item.Level() - 1);
    Begin(DelayUpgradeToLevel());
    return true;
  }
  if (!item.IsWaiting()) return false;
  const bool isDue = item.SecondsLeft() <= 0;
  isDue ? OnCompletedUpgrade() : AutoWaitForUpgrade();
  return isDue;
}

void UpgradeButton::OnCompletedUpgrade() {
  if (!Item().CompleteInMenu(isShowUpgradeInGame)) return;
  AudioController::instance->PlaySfx(rewardAudio);
  SetUpgradeTagActive(false);
  Begin(DelayUpgradeToLevel());
}

void UpgradeButton::AutoWaitForUpgrade() {
  SetUpgradeTagActive(true);
  // The level-up that this cuts short may not have been shown yet.
  ShowLevel(Item().Level());
  Begin(DelayUpgradeWithTime());
}

Routine UpgradeButton::DelayUpgradeWithTime() {
  // It watches the wall clock, since no frames pass while the game is in the background.
  co_await WaitUntil([&] { return !IsShowProcess && Item().SecondsLeft() <= 0; });
  // The screen's countdown may have completed the upgrade while the item was selected; the routine
  // then ends without a second level-up.
  if (!Item().CompleteInMenu(isShowUpgradeInGame)) co_return;
  SetUpgradeTagActive(false);
  // Called directly, since going through `Begin` would stop the very routine that is running.
  ShowLevelUp();
}

Routine UpgradeButton::DelayUpgradeToLevel() {
  co_await WaitReal(kLevelUpDelay);
  ShowLevelUp();
}

void UpgradeButton::Begin(Routine routine) {
  upgrade.Stop();
  upgrade = StartRoutine(std::move(routine));
}

void UpgradeButton::ShowLevelUp() {
  animator->Play("Pressed");
  ShowLevel(Item().Level());
  PlayUpgradeEffect();
}

void UpgradeButton::PlayUpgradeEffect() { upgradeEffect.Instantiate(node)->DestroyAfter(kUpgradeEffectSeconds); }

void UpgradeButton::ShowBox(bool boxed) {
  mysteryBox->node.SetActive(boxed);
  contents->SetActive(!boxed);
}

void UpgradeButton::ShowLevel(int level) {
  image->Show(level);
  // Level 2 lights the first two pips; a level beyond the number of pips lights them all.
  for (int pip = 0; pip < std::ssize(levels); ++pip) levels.at(pip)->SetActive(pip < level);
}

void UpgradeButton::SetUpgradeTagActive(bool status) {
  // The recommendation goes out both when an upgrade starts and when it ends; only `Init` can
  // bring it back.
  recommendTag->SetActive(false);
  upgradingTag->SetActive(status);
}

}  // namespace pan
