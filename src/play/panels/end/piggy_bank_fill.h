#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace pan {

class Animator;
class Label;

/// The win panel's interlude in which the piggy bank swallows some rubies.
class PiggyBankFill final : public Component {
 public:
  /// Draws this win's rubies; none before the bank has opened, or while it is full.
  void DrawBonus();
  /// Over at once when there are none.
  Routine Play();
  /// Puts them in the bank, unless that has been done.
  void Deposit();

 private:
  Routine CountUp();

  Ref<Animator> pigAnim;
  Ref<Label> piggyGoldBonusTxt;
  Sound IncreaseGoldAudio;
  FIELDS(pigAnim, piggyGoldBonusTxt, IncreaseGoldAudio)

  int bonus = 0;
  int step = 1;
};

}  // namespace pan
