#pragma once

#include <array>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace pan {

class Image;

/// Counts dishes that are served in quick succession. The third, fourth and fifth of a run pay a bonus.
class ComboBarController final : public Component {
 public:
  /// The seconds that a run lasts after its last dish.
  static constexpr int COMBO_COOLDOWN = 3;
  static constexpr int kFirstPayingCombo = 3;
  static constexpr int kLongestCombo = 5;
  static constexpr std::array combosBonus{5, 10, 20};

  int Combo() const { return combo; }
  /// Pays the bonus of that combo. The dish after the longest begins a new run.
  void SetCombo(int value);
  /// The burst and the bonus text, for a combo that pays.
  void SpawnComboEffect(Vec2 spawnPos, int reached) const;

  /// The run does not expire until it has paid once.
  bool isTut = false;
  Ref<Image> comboCountDown;
  std::array<Ref<Node>, kLongestCombo> comboLevels;
  /// Both for the combos of three, four and five.
  std::array<Template, combosBonus.size()> comboEffects;
  std::array<Sound, combosBonus.size()> comboSoundSfx;
  Template goldBonusEffect;
  Ref<Node> effectsParent;
  FIELDS(isTut, comboCountDown, comboLevels, comboEffects, comboSoundSfx, goldBonusEffect, effectsParent)

 private:
  void Start() override { SetCombo(0); }
  void Update() override;
  void PayBonus();

  int combo = 0;
  /// Game time, in ticks.
  Ticks comboTimeStamp = 0;
};

}  // namespace pan
