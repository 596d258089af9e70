#pragma once

#include <map>
#include <vector>

#include "core/panels/ui_view.h"
#include "engine/render/picture.h"

namespace pan {

class Button;
class Image;
class Label;

/// Rubies, gold and a booster drawn at random, for one video. Its template is "BoosterOfferPopup".
class BootsSalePanel final : public UIView {
 public:
  BootsSalePanel() : UIView({.opensItself = false, .closeDelay = 0.3, .clock = Clock::Game}) {}

  void Init() { Open(); }
  /// One try: the button stays off however the video went.
  void OnClickClaim();
  HANDLERS(OnClickClaim)

  void OnEarnReward() { isWatchedAds = true; }
  void OnCloseAds();

 private:
  void OnStart() override;

  int rubyAmount = 0;
  int goldAmount = 0;
  std::vector<int> itemIds;
  /// By item id.
  std::map<int, Picture> itemSprites;
  Ref<Image> itemIcon;
  Ref<Label> rubyText;
  Ref<Label> goldText;
  Ref<Button> videoRewardBtn;
  FIELDS(rubyAmount, goldAmount, itemIds, itemSprites, itemIcon, rubyText, goldText, videoRewardBtn)

  int itemId = 0;
  bool isWatchedAds = false;
};

}  // namespace pan
