#pragma once

#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "sdk/ads/ads_interface.h"
#include "sdk/ads/qbx_ads_store.h"

namespace pan::sdk {

/// Keeps the maker's own ads downloaded and shows them. Each creative is shown once, and the next is fetched.
class AdInhouseController final : public Component, public IAdsInterface, public SingleInstance<AdInhouseController> {
 public:
  using OpenAd = std::function<void(const QBXAdsData&)>;

  static inline PerRun<Signal<const QBXAdsData&>> OnAdOpenedEvent;
  static inline PerRun<Signal<const QBXAdsData&>> OnAdClickEvent;
  static inline PerRun<Signal<const QBXAdsData&>> OnAdCloseEvent;
  static inline PerRun<Signal<const QBXAdsData&, const std::exception&>> OnAdOpenFailEvent;
  static inline PerRun<Signal<const std::exception&>> OnAdLoadFailEvent;

  /// Empties the type's slot and asks for a campaign, whose items may be of any type.
  void LoadAds(QBXAdsType type);
  void LoadIconAd() { LoadAds(QBXAdsType::Icon); }
  void LoadBannerAd() { LoadAds(QBXAdsType::Banner); }
  void LoadInterstitial() override { LoadAds(InterstitialType()); }
  void LoadRewardedVideo() override { LoadAds(VideoType()); }

  std::optional<QBXAdsData> GetAdsData(QBXAdsType type) const { return adsStore.GetAdsData(type); }
  bool IsBannerAdsReady() const { return IsReady(QBXAdsType::Banner); }
  bool IsInterstitialAdsReady() const override { return IsReady(InterstitialType()); }
  bool IsVideoRewardAdsReady() const override { return IsReady(VideoType()); }

  /// Hands the stored creative to `onOpenAd`, which draws it; reports the show, and loads the next.
  void ShowAd(QBXAdsType type, const OpenAd& onOpenAd);
  void ShowAd(const QBXAdsData& adsData, const OpenAd& onOpenAd);
  void OnShowIconAd(const OpenAd& onOpenAd) { ShowAd(QBXAdsType::Icon, onOpenAd); }
  void OnShowBannderAd(const OpenAd& onOpenAd) { ShowAd(QBXAdsType::Banner, onOpenAd); }
  void OnShowSquareAd(const OpenAd& onOpenAd) { ShowAd(QBXAdsType::Square, onOpenAd); }
  void ShowInterstitial(Callback onAdClosed) override;
  void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) override;

  /// For the views, which may outlast the controller.
  static void OnClickAd(const QBXAdsData& adsData);
  static void OnCLoseAd(const QBXAdsData& adsData) { OnAdCloseEvent->Emit(adsData); }

 private:
  void Start() override;

  bool IsReady(QBXAdsType type) const;
  void GetConfig();
  void ApplyConfig(const QBXAds::AdsConfig& config);
  void LoadQBXAdsData();
  void TakeCampaign(const Campaign& campaign);
  Routine DownloadFiles(Campaign campaign);

  Template landscapeVideoAdsPrefab;
  Template verticalVideoAdsPrefab;
  Template landscapeInterstitialAdsPrefab;
  Template verticalInterstitialAdsPrefab;
  FIELDS(landscapeVideoAdsPrefab, verticalVideoAdsPrefab, landscapeInterstitialAdsPrefab, verticalInterstitialAdsPrefab)

  QBXAdsStore adsStore;
};

/// Logs what the in-house ads do.
class QBXAdsEventController final : public Component {
  void Start() override;
};

}  // namespace pan::sdk
