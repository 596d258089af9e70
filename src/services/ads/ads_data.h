#pragma once

#include <string>
#include <vector>

#include "core/content/ads_records.h"

namespace pan {

/// How much one rewarded placement has been watched. Its rule comes from the `AdsController`.
struct AdsData {
  std::string adsName;
  int adsCount = 0;
  /// The local stamp of the last view; 0 when there has been none.
  double adsTimeStamp = 0;
  FIELDS(adsName, adsCount, adsTimeStamp)

  /// Starts the count over when the last view was long enough ago.
  bool CanShowAds();
  void OnShowAds();
  /// In whole minutes, and at least 1 even when it is over.
  int GetAdsCooldown() const;
};

/// All the placements' records. Where names repeat the last one counts. A name without a record is judged by the rule
/// "default", and its views are not kept.
class AdsDataCollection {
 public:
  AdsDataCollection() = default;
  explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

  bool CanShowAds(const std::string& adsName) { return GetAdsDataByName(adsName).CanShowAds(); }
  void OnWatchAdsCompleted(const std::string& adsName) { GetAdsDataByName(adsName).OnShowAds(); }
  void ResetAdsCount(const std::string& adsName) { GetAdsDataByName(adsName).adsCount = 0; }
  int GetAdsCooldown(const std::string& adsName) { return GetAdsDataByName(adsName).GetAdsCooldown(); }

  AdsData& GetAdsDataByName(const std::string& name);
  /// Takes on the settings' placements, with what is known of each, but only if they are more than it has.
  void UpdateAdsCollection(const std::vector<AdsSetting>& settings);

  std::vector<AdsData> adsCollection;
  FIELDS(adsCollection)

 private:
  AdsData throwaway;
};

}  // namespace pan
