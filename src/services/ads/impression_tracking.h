/// The revenue of each ad goes to three places: analytics, attribution and the SDK.
#pragma once

#include <functional>
#include <string>

#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/attribution.h"

namespace pan {

constexpr const char* kAdPlatform = "AppLovin";
constexpr const char* kAdCurrency = "USD";

/// Who saw the ad. A missing getter gives empty text; without `getTargetLevel` the SDK is not told at all.
struct AdAudience {
  using Getter = std::function<std::string()>;

  Getter getTargetLevel;
  Getter getGroup;
  Getter getSubGroup;
  Getter getUserType;
};

/// The parameters that every analytics event about ad revenue carries.
Analytics::Parameters ImpressionParameters(const std::string& platform, const std::string& source,
                                           const std::string& unitName, const std::string& format, double revenue,
                                           const std::string& currencyCode);

struct MAXImpressionTracking {
  /// Tells all three.
  static void LogImpression(const AdInfo& adInfo, const AdAudience& audience);
};

struct FirebaseImpressionTracking {
  static void LogImpression(const std::string& adPlatform, const AdInfo& adInfo, const std::string& currencyCode);
};

struct AdjustImpressionTracking {
  static void LogImpression(AdRevenue record, const AdInfo& adInfo, const std::string& currencyCode);
};

struct QBXImpressionTracking {
  static void LogImpression(const std::string& adPlatform, const AdInfo& adInfo, const AdAudience& audience);
};

}  // namespace pan
