#pragma once

#include <optional>
#include <string>

#include "sdk/ads/creative_folder.h"
#include "sdk/ads/qbx_ads.h"

namespace pan::sdk {

inline constexpr CreativeFolder kAdsFolder{"adinhouse"};

/// A square screen counts as landscape.
bool IsLandScape();
/// The types that suit the screen now.
QBXAdsType InterstitialType();
QBXAdsType VideoType();

/// A creative that has been downloaded.
struct QBXAdsData {
  bool IsAdsAvaiable() const { return !filePath.empty() && kAdsFolder.Has(fileName); }

  /// Of its campaign.
  std::string id;
  QBXAdsType type{};
  std::string fileName;
  std::string urlRedirect;
  std::string filePath;
  FIELDS(id, type, fileName, urlRedirect, filePath)
};

/// At most one creative of each type.
class QBXAdsStore {
 public:
  /// Nothing unless its file is there. Of a portrait and landscape pair the screen picks, whichever is asked for.
  std::optional<QBXAdsData> GetAdsData(QBXAdsType type) const;
  void ResetAds(QBXAdsType type);
  /// Into the slot of the item's own type.
  void UpdateAdsData(const std::string& campaignId, const AdsItem& item);

 private:
  using Slot = std::optional<QBXAdsData>;
  /// Null for an unknown type.
  static Slot QBXAdsStore::*SlotOf(QBXAdsType type);

  Slot icon;
  Slot banner;
  Slot square;
  Slot adFullPortrait;
  Slot adFullLandscape;
  Slot videoPortrait;
  Slot videoLandscape;
  FIELDS(icon, banner, square, adFullPortrait, adFullLandscape, videoPortrait, videoLandscape)
};

}  // namespace pan::sdk
