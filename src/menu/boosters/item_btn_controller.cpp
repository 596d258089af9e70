/*
 * Drives a booster slot that toggles its booster for the selected level. OnEnable rebuilds the
 * whole slot, OnClick equips or removes, and OnSelectLevelChange undoes what this slot equipped
 * since it was last enabled.
 */
#include "menu/boosters/item_btn_controller.h"

#include "core/player/level_data_controller.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ItemBtnController, BoosterSlot);

void ItemBtnController::OnEnable() {
  isActive = false;
  quatity = Stock();
  boosterImage->picture = boostSprites.at(IsUnlocked() ? 1 : 0);
  // This must come before the branch below: it switches the badge on for an unequipped booster,
  // and ShowLocked then hides it again.
  ShowEquipped(IsEquipped());
  if (IsUnlocked()) {
    Present();
  } else {
    ShowLocked();
  }
}

void ItemBtnController::Update() {
  if (helperHand && Input::PointerWentDown()) helperHand->SetActive(false);
}

void ItemBtnController::OnClick() {
  if (!IsUnlocked()) return ShowUnlockMessage();
  quatity = Stock();
  // An equipped booster always turns off here; an unequipped one turns on only with stock. At zero
  // stock the slot removes the item and leads to the shop.
  isActive = !IsEquipped() && quatity > 0;
  if (isActive) {
    LevelDataController::instance->AddItem(itemId);
  } else {
    LevelDataController::instance->RemoveItem(itemId);
    if (quatity <= 0) OnClickTut();
  }
  ShowEquipped(isActive);
}

void ItemBtnController::OnSelectLevelChange() {
  // A booster that was already equipped when the slot was enabled has isActive false and stays
  // equipped.
  if (!std::exchange(isActive, false)) return;
  LevelDataController::instance->RemoveItem(itemId);
  ShowEquipped(false);
}

void ItemBtnController::ShowHelperHandTutorial() {
  if (helperHand) helperHand->SetActive(recommendTag->IsActiveSelf());
}

void ItemBtnController::ShowEquipped(bool equipped) {
  tick->SetActive(equipped);
  itemCount->node.Parent()->SetActive(!equipped);
}

}  // namespace pan
