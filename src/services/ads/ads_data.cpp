/*
 * Keeps, for each ad placement, how many ads were watched and when the last one was, and checks
 * them against the quota and cooldown that AdsController holds. The controller must therefore
 * exist before a record is asked.
 */
#include "services/ads/ads_data.h"

#include "core/time/time_stamp.h"
#include "services/ads/ads_controller.h"

namespace pan {
namespace {

constexpr double kCountingWindow = 18 * kSecondsPerHour;

}  // namespace

bool AdsData::CanShowAds() {
  const AdsSetting rule = AdsController::instance->GetAdsSettingByName(adsName);
  const double elapsed = TimeStamp::LocalNow() - adsTimeStamp;
  // The window runs from the last ad, not the first, so the count restarts only after more than 18
  // hours without one.
  if (elapsed > kCountingWindow) adsCount = 0;
  return adsCount < rule.adsQuota && elapsed > rule.adsCooldown;
}

void AdsData::OnShowAds() {
  if (adsCount < std::numeric_limits<int>::max()) ++adsCount;
  adsTimeStamp = TimeStamp::LocalNow();
}

int AdsData::GetAdsCooldown() const {
  const double end = adsTimeStamp + AdsController::instance->GetAdsSettingByName(adsName).adsCooldown;
  const double minutes = (end - TimeStamp::LocalNow()) / kSecondsPerMinute;
  // 150 seconds left give 2, and 30 seconds or a cooldown already over give 1.
  return static_cast<int>(std::clamp<double>(minutes, 1, std::numeric_limits<int>::max()));
}

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
  for (const AdsSetting& setting : settings) adsCollection.push_back({.adsName = setting.adsName});
}

AdsData& AdsDataCollection::GetAdsDataByName(const std::string& name) {
  for (AdsData& record : adsCollection | std::views::reverse) {
    if (record.adsName == name) return record;
  }
  // Each miss overwrites this shared slot, so changes made through the reference never reach the
  // collection.
  return throwaway = {.adsName = "default"};
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
  if (adsCollection.size() >= settings.size()) return;
  AdsDataCollection merged(settings);
  for (AdsData& record : merged.adsCollection) {
    if (const AdsData& stored = GetAdsDataByName(record.adsName); stored.adsName == record.adsName) record = stored;
  }
  adsCollection = std::move(merged.adsCollection);
}

}  // namespace pan
