/// What the in-house ads look like. They leave the time scale and the music alone.
#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "sdk/ads/full_screen_ad_view.h"
#include "sdk/ads/qbx_ads_store.h"

namespace pan::sdk {

/// What the picture and the video have in common. Both last across scene loads until they are closed.
class InhouseAdView : public FullScreenAdView {
 public:
  void OnClickAds() override;
  void OnClickClose() override;

 protected:
  using FullScreenAdView::FullScreenAdView;

  std::optional<QBXAdsData> adsData;
  Callback onClose;

 private:
  void Start() override { Present(kAdsFolder, adsData ? adsData->fileName : ""); }
};

class QBXInterstitialAds final : public InhouseAdView {
 public:
  static constexpr float kWaitSeconds = 5;

  QBXInterstitialAds() : InhouseAdView(kWaitSeconds) {}

  static void Spawn(const Template& view, const QBXAdsData& adsData, Callback onClose);
  void Init(const QBXAdsData& data, Callback closed);
};

/// It rewards when its countdown ends, before it can be closed.
class QBXVideoAds final : public InhouseAdView {
 public:
  static constexpr float kWaitSeconds = 15;

  QBXVideoAds() : InhouseAdView(kWaitSeconds) {}

  static void Spawn(const Template& view, const QBXAdsData& element, Callback onUserEarnedReward, Callback onClose);
  void Init(const QBXAdsData& element, Callback earned, Callback closed);

 private:
  void OnCountdownEnded() override { Notify(onUserEarnedReward); }

  Callback onUserEarnedReward;
};

/// A small ad that appears on a screen after a while, if there is one to show.
class QBXAdsIcon final : public Component {
 public:
  void OnClickAds();
  HANDLERS(OnClickAds)

 private:
  void Start() override;
  void ShowIcon();

  Ref<Image> adsImage;
  Ref<Node> iconBackground;
  /// Seconds of real time.
  int delay = 10;
  FIELDS(adsImage, iconBackground, delay)

  std::optional<QBXAdsData> adsData;
};

}  // namespace pan::sdk
