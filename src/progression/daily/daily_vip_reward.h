/// The VIP week's panel, its cells, and its button in the menu.
#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;

/// One day of the VIP week.
class DailyVipItem final : public Component {
 public:
  /// Shows how the day stands on the track.
  void Init();
  bool CanClaim() const;
  void Claim();

  int rubyAmount = 0;

 private:
  /// The day, from 1.
  int id = 1;
  Ref<Label> dayText;
  Ref<Label> amountText;
  Ref<Image> frame;
  Picture defaultFrame;
  Picture canClaimFrame;
  Ref<Node> checkBlur;
  Ref<Node> highlight;
  FIELDS(id, rubyAmount, dayText, amountText, frame, defaultFrame, canClaimFrame, checkBlur, highlight)
};

class DailyVipReward final : public UIView {
 public:
  /// Follows the purchase: starts the track and pays its first day.
  void Buy();
  void Claim();
  HANDLERS(Buy, Claim)

 private:
  void OnOpen() override;
  void Refresh();

  Ref<Node> buyBtn;
  Ref<Node> claimBtn;
  /// Shown while the track runs with nothing to claim.
  Ref<Node> activedVip;
  Ref<Label> totalText;
  std::vector<Ref<DailyVipItem>> dailyVipItems;
  FIELDS(buyBtn, claimBtn, activedVip, totalText, dailyVipItems)
};

/// Appears together with the daily reward, and wears a dot while rubies wait.
class VipButtonController final : public Component {
 public:
  void OnClick();
  HANDLERS(OnClick)

 private:
  void Start() override;
  void ShowDot();

  Ref<Node> dot;
  Template vipPanel;
  FIELDS(dot, vipPanel)
};

}  // namespace pan
