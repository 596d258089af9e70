#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace pan {

class Animator;
class SettingPanelController;

/// The fold-out side menu, with the buttons of the settings and the daily reward.
class SandwichPanelController final : public Component {
 public:
  void OnClickSandwichBtn();
  void OnClickSettingBtn();
  /// Folds it away, unless it has only just opened.
  void Dismiss();
  void OnHideAchivementNotification(bool active);
  HANDLERS(OnClickSandwichBtn, OnClickSettingBtn)

 private:
  void Start() override;
  /// Whether a tap that must come so long after the last one counts.
  bool AcceptTap(double pause);
  void SetOpen(bool open);

  Ref<Node> sandwichNoti;
  Ref<Node> settingNoti;
  Ref<Node> dailyRewardNoti;
  Ref<Node> dailyRewardBtn;
  Ref<SettingPanelController> settingPanel;
  Ref<Animator> anim;
  FIELDS(sandwichNoti, settingNoti, dailyRewardNoti, dailyRewardBtn, settingPanel, anim)

  double clickTimeStamp = std::numeric_limits<double>::lowest();
  bool isSandwichOpen = false;
};

}  // namespace pan
