#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "sdk/core/request_info.h"

namespace pan::sdk {

enum class QBXAdsType { Icon = 1, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape };
ENUM_NAMES(QBXAdsType, Icon, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape);

enum class AdSourceType { InHouse, OutHouse };
enum class AdsActionType { Show = 1, Click };

/// One creative, as the ad server offers it.
struct AdsItem {
  QBXAdsType type{};
  std::string url;
  /// Of its file.
  std::string name;
  std::string installLink;
  FIELDS(type, url, name, installLink)
};

struct Campaign {
  std::string id;
  std::vector<AdsItem> ads;
  FIELDS(id, ads)
};

/// The server of the in-house ads. While the SDK is off these call nothing.
struct QBXAds {
  struct AdsConfig {
    /// The creative folder is emptied when it holds this many files.
    int fileLimitCount = 60;
    bool enableFirstRequestAds = true;
    FIELDS(fileLimitCount, enableFirstRequestAds)
  };

  /// Any failure gives the defaults.
  static void GetConfig(std::function<void(const AdsConfig&)> callBack);
  /// An answer without a campaign gives one without ads.
  static void LoadAds(QBXAdsType type, std::function<void(const Campaign&)> onComplete,
                      ErrorCallback errorCallback = {});
  static void ActionAds(AdsActionType act, QBXAdsType type, const std::string& campId, Callback onComplete = {},
                        ErrorCallback errorCallback = {});
  /// Which source should go first. Any failure gives `OutHouse`.
  static void GetAdSource(QBXAdsType type, std::function<void(AdSourceType)> onComplete);
};

}  // namespace pan::sdk
