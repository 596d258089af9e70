#pragma once

#include "engine/scene/template.h"
#include "progression/daily/reward_entries.h"

namespace pan {

/// One day of the month. Before it is due, a tap lists what it holds.
class MonthlyRewardButton final : public Component {
 public:
  void Init(MonthlyRewardItem item);
  /// Shows how the day stands on the monthly track.
  void Refresh();
  void Claim();
  HANDLERS(Claim)

 private:
  void Update() override;

  /// From 1.
  int day = 1;
  Ref<Node> notOpenedObj;
  Ref<Node> openedObj;
  Ref<Node> highlight;
  Ref<Node> tooltip;
  Ref<Node> listReward;
  Template rewardTooltipPrefab;
  FIELDS(day, notOpenedObj, openedObj, highlight, tooltip, listReward, rewardTooltipPrefab)

  MonthlyRewardItem rewards;
  /// So that the tap which puts the list away does not bring it back.
  bool pressHidList = false;
};

}  // namespace pan
