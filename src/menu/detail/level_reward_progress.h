/// The strip of five boxes that reward the stars collected in a restaurant.
#pragma once

#include <vector>

#include "core/rewards/reward_panel_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class Animator;
class Label;
class LevelRewardProgressController;
class SimpleScrollSnap;
class Slider;

/// What box 1 to 5 of that restaurant holds; nothing for any other number.
RewardOffer MilestoneReward(int milestone, int chapter);

enum class BoxStatus { Ready = -1, OutOfReach = 0, Opened = 1 };

/// One box, with a bar of the stars that it needs.
class LevelRewardBoxController final : public Component {
 public:
  void SetupData(int stage, int milestones, BoxStatus status);
  /// Opens a box that is ready, and shows what is in one that is out of reach.
  void OnClickRewardBox();
  HANDLERS(OnClickRewardBox)

 private:
  void Open();

  /// Which of the five it is, from 1.
  int rewardMilestone = 1;
  Ref<Animator> rewardBoxSpine;
  Ref<Slider> progressSlider;
  Ref<Label> progressTxt;
  Ref<LevelRewardProgressController> progressController;
  FIELDS(rewardMilestone, rewardBoxSpine, progressSlider, progressTxt, progressController)

  BoxStatus boxStatus = BoxStatus::OutOfReach;
};

/// Shows what a box holds, until the next touch.
class LevelRewardInforPanelController final : public Component {
 public:
  void SetUpPanel(int rewardMilestone);
  void SpawnReward(int rubyQuantity, int energyTime, const std::vector<int>& itemIds,
                   const std::vector<int>& itemQuantities);
  void TurnPanelOn();
  void TurnPanelOff() { node.SetActive(false); }

 private:
  void Update() override;
  void AddCell(int itemId, int quantity);

  Template rewardPrefabs;
  Ref<Node> content;
  FIELDS(rewardPrefabs, content)

  int64_t shownInFrame = 0;
};

/// Lays the boxes out for the current restaurant each time that it is switched on.
class LevelRewardProgressController final : public Component {
 public:
  void ShowRewardInfo(int milestone);

 private:
  void OnEnable() override;

  std::vector<Ref<LevelRewardBoxController>> LevelRewardBoxes;
  Ref<LevelRewardInforPanelController> inforPanel;
  Ref<SimpleScrollSnap> simpleScrollSnap;
  FIELDS(LevelRewardBoxes, inforPanel, simpleScrollSnap)
};

}  // namespace pan
