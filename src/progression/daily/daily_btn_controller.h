#pragma once

#include "core/content/ads_records.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

class Label;
class RewardIcon;
struct RewardOffer;

/// One day of the week. A tap claims through the window, since only one day can be due.
class DailyBtnController final : public Component {
 public:
  void Init(const CookingReward& dayReward);
  /// Shows how the day stands on the weekly track.
  void Refresh();
  bool CanClaim() const;
  RewardOffer Offer() const;

 private:
  /// From 1.
  int date = 1;
  Ref<Label> dayLabelText;
  Ref<Label> quantityLabelText;
  Ref<RewardIcon> itemSprite;
  Ref<Node> highlightSprite;
  Ref<Node> tickIconSprite;
  Ref<Node> claimBtn;
  Ref<Node> tomorrowPanel;
  /// On the big days, a pile in place of the single ruby.
  Picture rubySprite;
  FIELDS(date, dayLabelText, quantityLabelText, itemSprite, highlightSprite, tickIconSprite, claimBtn, tomorrowPanel,
         rubySprite)

  CookingReward reward;
};

}  // namespace pan
