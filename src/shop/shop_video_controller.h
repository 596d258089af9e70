#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pan {

class Button;
class Label;

/// The ruby tab's tile that pays a few rubies for a video, then waits out the cooldown that it shares with the menu's
/// watch-ads track.
class ShopVideoController final : public Component {
 public:
  void OnClickClaim();
  HANDLERS(OnClickClaim)

  /// A full cooldown, from now.
  void ResetTime();

 private:
  void Start() override;
  void OnEnable() override;
  void Refresh();
  bool CanWatch() const;
  Routine Countdown();
  void OnEarnReward();
  void OnCloseAds() {}

  std::string adsName = "menuRewardRuby";
  Ref<Label> statusText;
  Ref<Button> watchBtn;
  FIELDS(adsName, statusText, watchBtn)

  int rewardRubyAmount = 0;
  int duration = 0;
  bool hasStarted = false;
};

}  // namespace pan
