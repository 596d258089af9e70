/// The three ways in which a promotion is shown.
#pragma once

#include "sdk/ads/full_screen_ad_view.h"
#include "services/ads/ads_interface.h"
#include "services/promotion/ads_campaign.h"

namespace pan {

/// A creative on the screen. A tap opens its link, and is reported only when the player comes back from there.
struct ShownCreative {
  void OnTap();
  void OnApplicationPause(bool paused);

  AdsElement adsData;
  bool shouldUpdateAdsStatus = false;
};

/// A small promotion on a menu. It shows its image's parent only when it has something to show.
class VKRAdsIcon final : public Component {
 public:
  void OnClickAds() { shown.OnTap(); }
  HANDLERS(OnClickAds)

 private:
  void Start() override;
  void OnApplicationPause(bool paused) override { shown.OnApplicationPause(paused); }
  void ShowIfAvailable();

  ShownCreative shown;

  Ref<Image> adsImage;
  FIELDS(adsImage)
};

/// What the picture and the video have in common.
class VKRFullScreenAds : public sdk::FullScreenAdView {
 public:
  void OnClickAds() override { shown.OnTap(); }

 protected:
  using FullScreenAdView::FullScreenAdView;

  void Start() override;
  void OnApplicationPause(bool paused) override { shown.OnApplicationPause(paused); }
  /// A copy of this template's node, which outlasts scene changes so that its callbacks are sure to run.
  Node& SpawnCopy() const;

  ShownCreative shown;
};

class VKRInterstitialAds final : public VKRFullScreenAds {
 public:
  VKRInterstitialAds() : VKRFullScreenAds(/*waitTime=*/5) {}

  /// Called on a template.
  void Spawn(const AdsElement& element, AdCallback onClose) const;
  void Init(const AdsElement& element, AdCallback onClose);
  void OnClickClose() override;

 private:
  AdCallback onCloseAds;
};

/// Stops the game's clock while it plays, and rewards when it is closed after its countdown.
class VKRVideoAds final : public VKRFullScreenAds {
 public:
  VKRVideoAds() : VKRFullScreenAds(/*waitTime=*/10) {}

  /// Called on a template.
  void Spawn(const AdsElement& element, AdCallback onReward, AdCallback onClosed) const;
  void Init(const AdsElement& element, AdCallback onReward, AdCallback onClosed);
  void OnClickClose() override;

 private:
  void OnCountdownEnded() override { watched = true; }

  AdCallback onCloseAndReward;
  AdCallback onClose;
  bool watched = false;
};

}  // namespace pan
