#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

/// The menu's button for the watch-ads track. It is there once videos are offered, with a badge while one is ready.
class FreeRubyVideoRewards final : public Component {
 public:
  void RewardCheck();
  void OnClickShowAdsPanel();
  HANDLERS(OnClickShowAdsPanel)

 private:
  void Start() override;

  Template adsRewardPanel;
  Ref<Node> notification;
  FIELDS(adsRewardPanel, notification)
};

}  // namespace pan
