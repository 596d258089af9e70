#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Label;

/// What a won stage pays.
struct WinRewards {
  int gold = 0;
  int comboGold = 0;
  int rubies = 0;
};

/// The cards of the win panel: the gold, and beside it the key or else the rubies.
class RewardCards final : public Component {
 public:
  /// Deals the cards, as yet without their amounts.
  void Deal(const WinRewards& won, bool hasKey);
  /// Shows the amounts, and after a moment adds the combo bonus to the gold.
  void Reveal();
  void ShowDoubled(int goldBefore, int goldAfter);

 private:
  Routine DoGoldTextAnimation();

  Ref<Animator> skeletonAnimation;
  Ref<Label> goldText;
  Ref<Label> gemText;
  Ref<Animator> comboPanel;
  Ref<Label> comboGoldText;
  Template goldTextPrefab;
  Ref<Node> SparkEff;
  Sound IncreaseGoldAudio;
  FIELDS(skeletonAnimation, goldText, gemText, comboPanel, comboGoldText, goldTextPrefab, SparkEff, IncreaseGoldAudio)

  WinRewards rewards;
};

}  // namespace pan
