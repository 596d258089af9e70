/*
 * Runs the pudding button: a tap starts the timed effect, or opens the shop when none is left. The
 * shop stops the game clock, and its closing callback restarts it and uses a pudding if there now
 * is one. DoPuddingEffect marks the effect as active for the customers and the game, then undoes
 * that after a real-time wait. `canInteract` is false in between and steers both the tap and the
 * badge.
 */
#include "play/items/pudding_item_controller.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/customers/customer_factory.h"
#include "play/level/game_controller.h"
#include "play/panels/offers/game_play_buy_item_panel_controller.h"

namespace pan {

REGISTER_COMPONENT(PuddingItemController, Component);

namespace {

constexpr int kItem = ItemId::kPudding;

int Stock() { return DataController::instance->GetItemQuantity(kItem); }

}  // namespace

void PuddingItemController::Start() {
  ShowStock();
  node.SetActive(IsOffered());
}

/// Earlier levels keep the button back until the level that introduces it has done so.
bool PuddingItemController::IsOffered() {
  const DataController& data = *DataController::instance;
  if (!data.IsItemUnlocked(kItem)) return false;
  const LevelId unlock = data.GetItemUnlockCondition(kItem);
  const LevelId playing = GameController::instance->stage.id;
  const bool isEarly = !unlock.IsPassed() && playing.chapter <= unlock.chapter && playing.level < unlock.level;
  return !isEarly || data.HasClaimFree(kItem);
}

void PuddingItemController::OnClickPudding() {
  // Refusing taps while the effect runs prevents a second one from overlapping, which the end of
  // the first would switch off early.
  if (!canInteract || !DataController::instance->IsItemUnlocked(kItem) || GameController::instance->isEndGame) return;
  if (Stock() > 0) {
    StartRoutine(DoPuddingEffect());
    return;
  }
  // Customers should not lose patience behind the shop; OnReturnFromBuyPanel sets the clock going
  // again.
  Time::SetScale(0);
  OpenBuyPanel();
}

void PuddingItemController::OpenBuyPanel() {
  // The callback keeps a checked reference and not a bare `this`, because the button may be gone
  // when the panel closes.
  GamePlayBuyItemPanelController::Spawn(buyItemPanelController, kItem, *overlayCanvas, [self = Ref(this)] {
    if (self) self->OnReturnFromBuyPanel();
  });
}

void PuddingItemController::OnReturnFromBuyPanel() {
  // A second press of the back key may have opened the pause panel while the other one was closing.
  if (!UIController::instance->GetCurrentUi()) Time::SetScale(1);
  // A purchase is put to use straight away: coming back with three puddings starts the effect and
  // leaves two.
  if (Stock() > 0) StartRoutine(DoPuddingEffect());
}

Routine PuddingItemController::DoPuddingEffect() {
  DataController::instance->UseItem(kItem);
  // Saved right after spending, before the wait, so leaving the level during the effect does not
  // put off the save.
  DataController::instance->SaveData();
  AudioController::instance->PlaySfx(useAudio);
  CustomerFactory::instance->OnPuddingActive();
  GameController::instance->isPuddingActive = true;
  // Must come before ShowStock, which reads it to hide both the badge and the plus sign during the
  // effect.
  canInteract = false;
  ShowStock();
  // The bar empties on the same real clock as the wait below, so both end together even if the
  // game clock is stopped or slowed.
  Tween::Value(*this, 1, 0, itemDurationEffect, [this](float left) { timer->fill = left; }).On(Clock::Real);
  co_await WaitReal(itemDurationEffect);

  // Set back before ShowStock for the same reason, so the badge or the plus sign can return.
  canInteract = true;
  ShowStock();
  CustomerFactory::instance->OnPuddingDeactive();
  GameController::instance->isPuddingActive = false;
}

void PuddingItemController::ShowStock() {
  itemQuantity->SetText(Stock());
  // At most one of the two signs shows: the count for a stock above zero, the plus sign for none.
  itemQuantity->node.Parent()->SetActive(canInteract && Stock() > 0);
  plusSign->SetActive(canInteract && Stock() <= 0);
}

}  // namespace pan
