#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

class Animator;
class Harvest;
class Label;
class Slider;

enum class HarvestKind { Orange, Pumkin };
ENUM_NAMES(HarvestKind, Orange, Pumkin);

/// One harvest event on an end panel: the way to its next reward, and the lives left. It stays hidden unless the event
/// is running for the player.
class HarvestStrip final : public Component {
 public:
  /// Call it before the win is counted: the bar then grows by that point.
  void ShowWin();
  /// Call it before the loss is counted: a life then falls, or with the last one the bar drains.
  void ShowLoss();
  void React();
  /// Takes the consequences of the last life, as the player leaves.
  void CheckCountLevelLose();

 private:
  Harvest& Data() const;
  bool IsOn() const;
  void Show();
  void CheckFillButton();
  void CheckBoxRewardEnable();
  void ShowCount(int count);
  void ShowLives(int lives);
  Routine FillToNextTarget();
  Routine LoseLife();
  Routine Drain();

  HarvestKind kind = HarvestKind::Orange;
  Ref<Animator> icon;
  Ref<Slider> prgImg;
  Ref<Label> txtFill;
  /// One for each milestone.
  std::vector<Ref<Node>> imgBoxReward;
  /// Its skins "0" to "3" are the lives left.
  Ref<Animator> skeWater;
  /// A life falling, and the places from which it does.
  Ref<Node> skeWaterFail;
  std::vector<Ref<Node>> tfSkeWaterFail;
  FIELDS(kind, icon, prgImg, txtFill, imgBoxReward, skeWater, skeWaterFail, tfSkeWaterFail)

  int fillNow = 0;
  /// 0 once every milestone is claimed.
  int fillMax = 0;
};

}  // namespace pan
