#pragma once

#include "engine/scene/component.h"
#include "platform/ad_mediation.h"
#include "sdk/analytics/qbx_analytics.h"
#include "services/ads/ads_interface.h"
#include "services/ads/max_counter_log.h"

namespace pan {

/// Keeps one interstitial and one rewarded ad of the mediation loaded, and shows them. However a shown ad ends, its
/// closing callback runs once.
class BaseMaxAdsController : public Component, public IAdsInterface {
 public:
  bool IsVideoRewardAdsReady() override { return IsReady(rewarded); }
  void LoadRewardedVideo() override { Load(rewarded); }
  void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) override;
  bool IsInterstitialAdsReady() override { return IsReady(interstitial); }
  void LoadInterstitial() override { Load(interstitial); }
  void ShowInterstitial(AdCallback onAdClosed) override;

  bool IsRewardOrInterShowing() const { return rewarded.isShowing || interstitial.isShowing; }
  bool IsRewardOrInterClicked() const { return rewarded.isClicked || interstitial.isClicked; }
  void ReleaseMarkAdClick() { rewarded.isClicked = interstitial.isClicked = false; }

  virtual std::string GetRewardVideoAdUnitId() const = 0;
  virtual std::string GetInterstitialAdUnitId() const = 0;
  virtual std::string GetTargetLevel() const = 0;
  virtual std::string GetGroup() const = 0;
  virtual std::string GetSubGroup() const = 0;
  virtual std::string GetUserType() const = 0;

  Signal<const MediationConfiguration&> OnSdkInitializedEvent;

 protected:
  /// Listens to the mediation's events. A derived class adds its own listeners before or after.
  void Awake() override;
  void Start() override;
  virtual void LogImpression(const AdInfo& adInfo);

 private:
  /// One ad unit, and where its ad has got to.
  struct Slot {
    AdFormat format;
    sdk::AdType type;
    AdFunnel funnel;

    bool isLoading = false;
    bool isShowing = false;
    bool isClicked = false;
    /// Failed loads in a row.
    int retryAttempt = 0;
    Task retry;
    AdCallback onUserEarnedReward;
    AdCallback onAdClosed;
  };

  Routine LoadOnceInitialized();
  std::string UnitId(const Slot& slot) const;
  bool IsReady(const Slot& slot) const;
  void Load(Slot& slot);
  void Show(Slot& slot, AdCallback onUserEarnedReward, AdCallback onAdClosed);

  void Listen(Slot& slot);
  void OnLoadSucceeded(Slot& slot);
  void OnLoadFailed(Slot& slot);
  void OnEnded(Slot& slot);

  Slot interstitial{AdFormat::Interstitial, sdk::AdType::interstitial, QBXMaxCounterLog::kInterstitial};
  Slot rewarded{AdFormat::Rewarded, sdk::AdType::videoReward, QBXMaxCounterLog::kRewarded};
};

}  // namespace pan
