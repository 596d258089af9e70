/*
 * Fits the general ad controller to the game: it supplies the unit ids and the player's level and
 * group, pauses the music for rewarded ads, and connects the counters and analytics. Awake sets up
 * ids and listeners before Start lets the base class begin loading. Showing and reloading stay
 * with the base class, and this class follows them through the mediation's events.
 */
#include "services/ads/max_ads_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "sdk/core/qbx_initialization.h"
#include "services/ads/display_counters.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/qbx_controller.h"

namespace pan {
namespace {

constexpr double kInterstitialCheckPeriod = 30;

}  // namespace

REGISTER_COMPONENT(MaxAdsController, Component);

void MaxAdsController::Awake() {
  // A second instance leaves here, before it connects anything; otherwise each ad would be counted
  // and reported twice.
  if (!ClaimInstance()) return;
  node.KeepAcrossScenes();
  TakeUnitIdsFromSettings();
  // Listeners run in order: the music is back before a screen's callback, which may choose another.
  ResumeMusicAfterVideos();
  BaseMaxAdsController::Awake();
  ReportToAnalytics();
}

void MaxAdsController::Start() {
  BaseMaxAdsController::Start();
  // Does nothing while an interstitial is loading, showing or ready. After failed loads it may ask
  // sooner than the waiting retry would, and if that fails too, the retry is set anew.
  Scheduler::Every(*this, kInterstitialCheckPeriod, [this] { LoadInterstitial(); });
}

// Each id is replaced on its own: a unit that the settings don't name keeps the id from the
// component's fields.
void MaxAdsController::TakeUnitIdsFromSettings() {
  const sdk::QBXSettings& settings = sdk::QBXInitialization::QbxSettings();
  if (settings.androidMAXUnitIds.empty()) return;
  if (const auto* unit = settings.GetMAXAdUnit("Reward")) RewardedAdUnitId = unit->adUnitId;
  if (const auto* unit = settings.GetMAXAdUnit("Inter")) InterstitalAdUnitId = unit->adUnitId;
}

void MaxAdsController::ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) {
  // The music stops only if the base class will really show the ad. Without an ad no event would
  // follow, and nothing here would start the music again.
  if (IsVideoRewardAdsReady()) AudioController::instance->PauseMusic();
  BaseMaxAdsController::ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
}

void MaxAdsController::ResumeMusicAfterVideos() {
  AdEvents& rewarded = AdMediation::Get().Events(AdFormat::Rewarded);
  // Takes any payload, because a failed display brings an AdError and the other two events an
  // AdInfo. An ad that is both rewarded and hidden resumes the music twice.
  const auto resume = [](const auto&) { AudioController::instance->UnPauseMusic(); };
  rewarded.rewardReceived.Connect(*this, resume);
  rewarded.hidden.Connect(*this, resume);
  rewarded.displayFailed.Connect(*this, resume);
}

void MaxAdsController::ReportToAnalytics() {
  // Counted when the ad is displayed, not when it is asked for, so a failed display doesn't count.
  AdMediation::Get().Events(AdFormat::Rewarded).displayed.Connect(*this, CountRewardedDisplay);

  AdEvents& interstitial = AdMediation::Get().Events(AdFormat::Interstitial);
  interstitial.displayed.Connect(*this, CountInterstitialDisplay);
  interstitial.loaded.Connect(*this, [](const AdInfo&) { APIController::instance->AdsInterLoad(""); });
  interstitial.clicked.Connect(*this, [](const AdInfo&) { APIController::instance->AdsInterClick(""); });
  interstitial.displayFailed.Connect(
      *this, [](const AdError& error) { APIController::instance->AdsInterShowFail(error.message, ""); });
}

// Read anew for each impression, so the revenue is logged with the level the player has at that
// moment.
std::string MaxAdsController::GetTargetLevel() const { return std::to_string(DataController::instance->Level()); }

std::string MaxAdsController::GetGroup() const { return QBXController::GetUserGroupDayPlayed(); }

}  // namespace pan
