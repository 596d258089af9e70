#pragma once

#include "engine/render/picture.h"
#include "menu/boosters/booster_slot.h"

namespace pan {

/// A booster slot of the `LevelDetailPanel`. While its booster is unlimited it counts the time down instead.
class BoosterInLevelDetailPanel final : public BoosterSlot {
 public:
  void LoadBooster();
  void OnClick() override;
  /// Saves.
  void ShowEquipTutorial() override;
  /// While the booster is used automatically, a tap does not equip it.
  void AutoUse(bool automatic);
  void SetBoosterImage(Picture picture);

 private:
  void ShowStock() override;
  Routine CountDown();

  Ref<Node> _lockedBooster;
  Ref<Node> _infinityBooster;
  Ref<Label> _infinityBoosterTimeLeftText;
  FIELDS(_lockedBooster, _infinityBooster, _infinityBoosterTimeLeftText)

  bool canInteract = true;
  Task countdown;
};

}  // namespace pan
