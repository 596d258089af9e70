/*
 * Applies the rules for rewarded videos and interstitials, and passes the showing itself to
 * MaxAdsController. InitAds brings in the settings of the player's class; until then no
 * interstitial is allowed. Screens ask first whether an ad may be shown and then show it, and
 * showing one updates the counters or the time that the next question depends on. Records of
 * watched videos are kept in a file.
 */
#include "services/ads/ads_controller.h"

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/prefs.h"
#include "engine/scene/registry.h"
#include "services/ads/max_ads_controller.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/qbx_controller.h"
#include "services/record_file.h"

namespace pan {
namespace {

constexpr std::string_view kRecordsFile = "ads_data.dat";
constexpr int kNever = -1;

/// Refuses `toSkip` requests, and lets the next one through.
bool TakeTurn(int& refused, int toSkip) {
  // With toSkip 2 the count runs 1, 2, 0, so the third request passes; with 0 every request does.
  refused = refused < toSkip ? refused + 1 : 0;
  return refused == 0;
}

}  // namespace

REGISTER_COMPONENT(AdsController, Component);

void AdsController::OnTakeCharge() {
  if (auto stored = LoadRecordFile<AdsDataCollection>(kRecordsFile)) {
    adsDataCollection = std::move(*stored);
  } else {
    // With no stored records, the current ones are written so that the file exists from now on.
    SaveRecordFile(kRecordsFile, adsDataCollection);
  }
}

void AdsController::InitAds() {
  adsSettings = PlayerClassifyController::instance->GetAdsSettings().adsSettings;
  adsFullCondition = PlayerClassifyController::instance->GetAdsFullCondition();
  // Must follow the assignment of adsSettings above, from which the records are matched.
  adsDataCollection.UpdateAdsCollection(adsSettings);
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
  adsDataCollection.OnWatchAdsCompleted(adsName);
  SaveRecordFile(kRecordsFile, adsDataCollection);
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& name) const {
  // Searches from the back, so the last of several settings with one name wins; an unknown name
  // gives a default AdsSetting.
  const auto last = std::ranges::find(adsSettings.rbegin(), adsSettings.rend(), name, &AdsSetting::adsName);
  return last != adsSettings.rend() ? *last : AdsSetting{};
}

bool AdsController::IsRewardVideoAdsReady() {
  // Once true it stays true, and the level is no longer looked up.
  isPassLevel13 = isPassLevel13 || DataController::instance->GetLevelState(1, 3) > 0;
  return isPassLevel13;
}

bool AdsController::ShowVideoReward(AdCallback onUserEarnedReward, AdCallback onAdClosed,
                                    const std::string& locationShow) {
  // Checked before any logging, so a video that cannot be shown leaves no event and no counter
  // changed.
  if (!MaxAdsController::instance->IsVideoRewardAdsReady()) return false;
  APIController::instance->LogEventAdReward();
  MaxAdsController::instance->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
  APIController::instance->AdsReward(locationShow);
  QBXController::instance->AdsLogReward(DataController::instance->GetMaxPassedLevelToInt(), locationShow);
  // A video also restarts the wait for interstitials after wins and losses; the pause count is
  // left as it is.
  AdsFullConditionWinCount = 0;
  AdsFullConditionFailCount = 0;
  return true;
}

bool AdsController::CanShowIntersAds(int chap, int Level, InterstitialTrigger type) {
  if (PlayerClassifyController::instance->IsPassRemoveAdsRequirement()) return false;
  if (!MaxAdsController::instance->IsInterstitialAdsReady()) return false;
  if (prefs::kUserIapValue.Get() >= PlayerClassifyController::REQUIRE_IAP_VALUE) return false;
  // An empty condition refuses here, which is what makes the dereferences below and in
  // IsTriggersTurn valid.
  if (!adsFullCondition || (adsFullCondition->Chap >= chap && Level < adsFullCondition->Level)) return false;
  // The turn is asked for after the other refusals, so those do not move its counter. The time
  // check comes last, so a turn that falls too early is still used up.
  return IsTriggersTurn(type) && Time::Now() - timeStamp > adsFullCondition->TimeCheck;
}

bool AdsController::IsTriggersTurn(InterstitialTrigger type) {
  switch (type) {
    case InterstitialTrigger::Pause: {
      const int count = adsFullCondition->PauseCount;
      // Passed on as -1, the count would let every pause through, since 0 < -1 is false; the
      // largest int in effect refuses them all.
      return TakeTurn(AdsFullConditionPauseCount, count == kNever ? std::numeric_limits<int>::max() : count);
    }
    case InterstitialTrigger::Win: return TakeTurn(AdsFullConditionWinCount, adsFullCondition->WinCount);
    case InterstitialTrigger::Lose: return TakeTurn(AdsFullConditionFailCount, adsFullCondition->FailCount);
  }
  return true;
}

void AdsController::ShowInterstitial(AdCallback onIntersAdsClosed, const std::string& locationShow) {
  if (!MaxAdsController::instance->IsInterstitialAdsReady()) {
    // The caller goes on from this callback, so it must run even when there is no ad.
    if (onIntersAdsClosed) onIntersAdsClosed();
    return;
  }
  APIController::instance->AdsInterShow(locationShow);
  APIController::instance->LogEventAdInter();
  MaxAdsController::instance->ShowInterstitial(std::move(onIntersAdsClosed));
  // The wait set by TimeCheck starts when the ad is shown, not when it closes.
  ResetTimeStamp();
  QBXController::instance->AdsLogInterstitial(DataController::instance->GetMaxPassedLevelToInt(), locationShow);
}

}  // namespace pan
