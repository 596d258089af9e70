#pragma once

#include "core/keeper.h"
#include "engine/scene/template.h"
#include "sdk/ads/creative_folder.h"
#include "services/ads/ads_interface.h"
#include "services/promotion/ads_campaign.h"

namespace pan {

/// Promotes the maker's other apps. It fetches the campaigns once a run and keeps their creatives as files. Without a
/// server in the settings it has nothing to show.
class VKRAdsController final : public Keeper<VKRAdsController>, public IAdsInterface {
 public:
  /// A folder of their own, since the server chooses the files' names.
  static constexpr sdk::CreativeFolder kCreatives{"promotions"};

  static Ref<VKRAdsController> Instance() { return instance; }

  bool IsVideoRewardAdsReady() override { return hasNetwork && !Videos().empty(); }
  bool IsInterstitialAdsReady() override { return hasNetwork && !Pictures().empty(); }
  void ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) override;
  void ShowInterstitial(AdCallback onClose) override;
  /// Both throw: this source loads by campaign, not by ad.
  void LoadRewardedVideo() override;
  void LoadInterstitial() override;

  /// The creatives of one kind whose files are there.
  std::vector<AdsElement> GetAdsElementWithType(std::string_view type) const;
  void UpdateAdsCampaign(const std::string& campId, CampaignAct act, int type);
  void Report(const AdsElement& creative, CampaignAct act);

  /// Until this is set the controller says that it is not ready, though it shows ads when told to.
  bool hasNetwork = false;

 private:
  /// The settings' "crossPromotion".
  struct Server {
    std::string address;
    std::string vkrAppKey;
    std::string androidPackageName;
    FIELDS(address, vkrAppKey, androidPackageName)
  };

  void Start() override;
  Routine FetchCampaigns();
  Routine Adopt(AdsCampaignCollection answer);
  bool NeedsDownload(const AdsCampaign& campaign) const;

  std::vector<AdsElement> Either(std::string_view first, std::string_view second) const;
  std::vector<AdsElement> Videos() const { return Either(CreativeType::kLandscapeVideo, CreativeType::kPortraitVideo); }
  std::vector<AdsElement> Pictures() const {
    return Either(CreativeType::kLandscapePicture, CreativeType::kPortraitPicture);
  }
  /// Makes one of them `adsData` and reports it as shown. False when there are none.
  bool Choose(const std::vector<AdsElement>& creatives);

  Server server;
  AdsCampaignCollection campaigns;
  AdsElement adsData;

  Template landscapeVideoAdsPrefab;
  Template verticalVideoAdsPrefab;
  Template landscapeInterstitialAdsPrefab;
  Template verticalInterstitialAdsPrefab;
  FIELDS(landscapeVideoAdsPrefab, verticalVideoAdsPrefab, landscapeInterstitialAdsPrefab, verticalInterstitialAdsPrefab)
};

}  // namespace pan
