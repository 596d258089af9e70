/*
 * Passes the revenue of one ad impression on to analytics, attribution and the SDK, each through
 * its own struct. MAXImpressionTracking calls the three in turn with the same AdInfo, and each
 * picks out the fields that its receiver takes. Nothing is kept between calls.
 */
#include "services/ads/impression_tracking.h"

#include "sdk/analytics/qbx_analytics.h"

namespace pan {

// The revenue stays a number, while the other values are text.
Analytics::Parameters ImpressionParameters(const std::string& platform, const std::string& source,
                                           const std::string& unitName, const std::string& format, double revenue,
                                           const std::string& currencyCode) {
  return {{"ad_platform", platform}, {"ad_source", source}, {"ad_unit_name", unitName},
          {"ad_format", format},     {"value", revenue},    {"currency", currencyCode}};
}

void MAXImpressionTracking::LogImpression(const AdInfo& adInfo, const AdAudience& audience) {
  FirebaseImpressionTracking::LogImpression(kAdPlatform, adInfo, kAdCurrency);
  // Attribution knows the mediation by this source name, not by kAdPlatform as the other two do.
  AdjustImpressionTracking::LogImpression({.source = "applovin_max_sdk"}, adInfo, kAdCurrency);
  QBXImpressionTracking::LogImpression(kAdPlatform, adInfo, audience);
}

void FirebaseImpressionTracking::LogImpression(const std::string& adPlatform, const AdInfo& adInfo,
                                               const std::string& currencyCode) {
  Analytics::Get().LogEvent("ad_impression", ImpressionParameters(adPlatform, adInfo.networkName, adInfo.adUnitId,
                                                                  adInfo.adFormat, adInfo.revenue, currencyCode));
}

// The caller fills in only what AdInfo can't tell, here the source. The record is taken by value,
// so completing it does not touch the caller's.
void AdjustImpressionTracking::LogImpression(AdRevenue record, const AdInfo& adInfo, const std::string& currencyCode) {
  record.revenue = adInfo.revenue;
  record.currency = currencyCode;
  record.network = adInfo.networkName;
  record.unit = adInfo.adUnitId;
  // An empty placement leaves the record's own value as it was.
  if (!adInfo.placement.empty()) record.placement = adInfo.placement;
  Attribution::Get().TrackAdRevenue(record);
}

// Neither the currency nor the ad unit is passed on here.
void QBXImpressionTracking::LogImpression(const std::string& adPlatform, const AdInfo& adInfo,
                                          const AdAudience& audience) {
  if (!audience.getTargetLevel) return;
  // Calling an empty std::function would throw, so a missing getter is replaced by empty text.
  const auto ask = [](const AdAudience::Getter& getter) { return getter ? getter() : std::string(); };
  // The user type goes before the subgroup, unlike the order in AdAudience. All of them are
  // strings, so the compiler would not notice a swap.
  sdk::QBXAnalytics::AdImpressionLog(audience.getTargetLevel(), adPlatform, adInfo.networkName, adInfo.adFormat,
                                     adInfo.revenue, ask(audience.getGroup), ask(audience.getUserType),
                                     ask(audience.getSubGroup));
}

}  // namespace pan
