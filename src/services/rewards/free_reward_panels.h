/// The panels that offer gold or rubies for one video.
#pragma once

#include "core/panels/ui_view.h"
#include "core/rewards/reward_panel_controller.h"

namespace pan {

class Button;
class Label;

/// One try for one reward: the button stays off after a tap, however the video went.
class FreeRewardPanel : public UIView {
 public:
  void OnClickClaim();
  HANDLERS(OnClickClaim)

  void OnEarnReward();

 protected:
  struct Kind {
    int RewardOffer::*currency;
    /// Where the ad is reported to have been shown.
    const char* location;
    /// The preference that counts the payouts.
    const char* counterKey;
  };

  explicit FreeRewardPanel(Kind kind)
      : UIView({.opensItself = false, .closeDelay = kCloseDelay, .clock = Clock::Game}), kind(kind) {}

  void Offer(int rewardAmount);

 private:
  static constexpr double kCloseDelay = 0.2;

  Kind kind;
  RewardOffer reward;

  std::string adsName;
  Ref<Button> videoRewardBtn;
  Ref<Label> amountText;
  FIELDS(adsName, videoRewardBtn, amountText)
};

class FreeCoinPanelController final : public FreeRewardPanel {
 public:
  FreeCoinPanelController()
      : FreeRewardPanel(
            {.currency = &RewardOffer::goldAmount, .location = "FreeCoinPanel", .counterKey = "Free_Coin_Ads"}) {}

  void Init(int rewardAmount) { Offer(rewardAmount); }
};

class FreeRubyPanelController final : public FreeRewardPanel {
 public:
  FreeRubyPanelController()
      : FreeRewardPanel(
            {.currency = &RewardOffer::rubyAmount, .location = "FreeRubyPanel", .counterKey = "Free_Ruby_Ads"}) {}

  /// For 3, 4 or 5 rubies.
  void Init();
};

}  // namespace pan
