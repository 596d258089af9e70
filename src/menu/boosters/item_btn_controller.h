#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "menu/boosters/booster_slot.h"

namespace pan {

/// A booster slot beside a level list. It refreshes each time that it is switched on.
class ItemBtnController final : public BoosterSlot {
 public:
  /// Equips the booster or takes it off; with none in stock it leads to the shop.
  void OnClick() override;
  /// Takes off what it equipped for the level selected before.
  void OnSelectLevelChange();
  /// Points at the slot until the next touch, if its booster is the recommended one.
  void ShowHelperHandTutorial();

 private:
  void OnEnable() override;
  void Update() override;
  void ShowEquipped(bool equipped);

  /// Locked and unlocked.
  std::vector<Picture> boostSprites;
  Ref<Node> helperHand;
  FIELDS(boostSprites, helperHand)
};

}  // namespace pan
