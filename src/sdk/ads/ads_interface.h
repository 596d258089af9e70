#pragma once

#include "sdk/core/request_info.h"

namespace pan::sdk {

/// A source of rewarded videos, loaded ahead of time; one that is watched earns the player its reward.
class IVideoRewardAd {
 public:
  virtual ~IVideoRewardAd() = default;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsVideoRewardAdsReady() const = 0;
  virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) = 0;
};

/// A source of interstitials, the ads shown between screens without a reward.
class IInterstitialAd {
 public:
  virtual ~IInterstitialAd() = default;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialAdsReady() const = 0;
  virtual void ShowInterstitial(Callback onAdClosed) = 0;
};

/// A source of full-screen ads. A component that is one takes part in `QBXAdManager`'s choice.
class IAdsInterface : public IVideoRewardAd, public IInterstitialAd {};

}  // namespace pan::sdk
