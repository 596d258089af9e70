#pragma once

#include "services/ads/base_max_ads_controller.h"

namespace pan {

/// The game's source of mediated ads. It holds the music while a rewarded ad plays, and reports to analytics.
class MaxAdsController final : public BaseMaxAdsController, public SingleInstance<MaxAdsController> {
 public:
  static Ref<MaxAdsController> Instance() { return instance; }

  void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) override;
  void ShowBanner() { AdMediation::Get().ShowBanner(BannerAdUnitId); }
  void HideBanner() { AdMediation::Get().HideBanner(BannerAdUnitId); }

  std::string GetRewardVideoAdUnitId() const override { return RewardedAdUnitId; }
  std::string GetInterstitialAdUnitId() const override { return InterstitalAdUnitId; }
  std::string GetTargetLevel() const override;
  std::string GetGroup() const override;
  std::string GetSubGroup() const override { return {}; }
  std::string GetUserType() const override { return {}; }

 private:
  void Awake() override;
  void Start() override;
  void TakeUnitIdsFromSettings();
  void ResumeMusicAfterVideos();
  void ReportToAnalytics();

  /// The SDK's settings replace the first two where they name a unit.
  std::string InterstitalAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  FIELDS(InterstitalAdUnitId, RewardedAdUnitId, BannerAdUnitId)
};

}  // namespace pan
