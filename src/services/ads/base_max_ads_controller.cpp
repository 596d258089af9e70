/*
 * Loads, shows and reloads one interstitial and one rewarded ad, with the same code working on
 * either slot. Awake connects the mediation's events, and Start waits for the SDK before the first
 * loads. From then on each slot goes round: Load asks for an ad, Show hands it over with the
 * screen's callbacks, and the events bring it to OnEnded, which loads the next. The flags
 * isLoading and isShowing keep a slot from doing two things at once, so they must change before
 * the step that relies on them.
 */
#include "services/ads/base_max_ads_controller.h"

#include "sdk/core/qbx_core.h"
#include "services/ads/impression_tracking.h"
#include "services/ads/max_initialization.h"
#include "services/ads/max_tracking.h"

namespace pan {
namespace {

/// Retries wait 2, 4, 8... seconds, up to two to this power.
constexpr int kMaxBackOffExponent = 6;

}  // namespace

void BaseMaxAdsController::Awake() {
  Listen(interstitial);
  Listen(rewarded);
}

void BaseMaxAdsController::Start() { StartRoutine(LoadOnceInitialized()); }

// The event goes out after both loads have been asked for, so its listeners can't count on an ad
// being ready.
Routine BaseMaxAdsController::LoadOnceInitialized() {
  co_await WaitUntil(&QBXMaxInitialization::IsInitSuccess);
  LoadInterstitial();
  LoadRewardedVideo();
  OnSdkInitializedEvent.Emit(QBXMaxInitialization::GetSdkConfiguration());
}

void BaseMaxAdsController::ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) {
  Show(rewarded, std::move(onUserEarnedReward), std::move(onAdClosed));
}

void BaseMaxAdsController::ShowInterstitial(AdCallback onAdClosed) { Show(interstitial, {}, std::move(onAdClosed)); }

// Asked afresh at each use, so an id that a derived class sets in its Awake is in place for the
// first load.
std::string BaseMaxAdsController::UnitId(const Slot& slot) const {
  return slot.format == AdFormat::Rewarded ? GetRewardVideoAdUnitId() : GetInterstitialAdUnitId();
}

bool BaseMaxAdsController::IsReady(const Slot& slot) const {
  // A second showing would take the place of the callbacks that the first still owes.
  return !slot.isShowing && AdMediation::Get().IsReady(slot.format, UnitId(slot));
}

// Calling this too often does no harm: it returns while the slot is loading, showing or already
// holds an ad, or when it has no unit id. That is why the retry, a closing ad and outside callers
// may all use it freely.
void BaseMaxAdsController::Load(Slot& slot) {
  const std::string unit = UnitId(slot);
  if (slot.isLoading || slot.isShowing || unit.empty() || IsReady(slot)) return;
  slot.isLoading = true;
  QBXMaxCounterLog::CounterLog(slot.funnel.load);
  QBXMaxTracking::LoadAd(slot.type, unit);
  AdMediation::Get().Load(slot.format, unit);
}

// The request is counted even when no ad is ready; in that case both callbacks are dropped
// uncalled.
void BaseMaxAdsController::Show(Slot& slot, AdCallback onUserEarnedReward, AdCallback onAdClosed) {
  QBXMaxCounterLog::CounterLog(slot.funnel.show);
  if (!IsReady(slot)) return;
  // The callbacks are stored before the mediation is asked to show, because its events are what
  // run them.
  slot.isShowing = true;
  QBXMaxCounterLog::CounterLog(slot.funnel.showSuccess);
  slot.onUserEarnedReward = std::move(onUserEarnedReward);
  slot.onAdClosed = std::move(onAdClosed);
  sdk::QBXCore::Instance().MarkPause();
  AdMediation::Get().Show(slot.format, UnitId(slot));
}

// The lambdas hold the slot by reference, which works because both slots are members of the
// component that the connections are tied to.
void BaseMaxAdsController::Listen(Slot& slot) {
  AdEvents& events = AdMediation::Get().Events(slot.format);
  events.loaded.Connect(*this, [&](const AdInfo&) { OnLoadSucceeded(slot); });
  events.loadFailed.Connect(*this, [&](const AdError&) { OnLoadFailed(slot); });
  // The mark outlives the closing of the ad: it is cleared by the next load's result, by a failed
  // display or by ReleaseMarkAdClick.
  events.clicked.Connect(*this, [&](const AdInfo&) { slot.isClicked = true; });
  events.rewardReceived.Connect(*this, [&](const AdInfo&) { CallOnce(slot.onUserEarnedReward); });
  events.revenuePaid.Connect(*this, [&](const AdInfo& adInfo) { LogImpression(adInfo); });
  events.hidden.Connect(*this, [&](const AdInfo&) { OnEnded(slot); });
  events.displayFailed.Connect(*this, [&](const AdError&) {
    slot.isClicked = false;
    OnEnded(slot);
  });
}

void BaseMaxAdsController::OnLoadSucceeded(Slot& slot) {
  slot.isLoading = false;
  slot.isClicked = false;
  slot.retryAttempt = 0;
  QBXMaxCounterLog::CounterLog(slot.funnel.loadSuccess);
}

void BaseMaxAdsController::OnLoadFailed(Slot& slot) {
  slot.isLoading = false;
  slot.isClicked = false;
  slot.retryAttempt = std::min(slot.retryAttempt + 1, kMaxBackOffExponent);
  // A load asked for from outside may fail too, and must not leave a second retry waiting.
  slot.retry.Stop();
  // The first failure in a row waits 1 << 1 = 2 seconds, the third 8, and from the sixth on it
  // stays at 1 << 6 = 64.
  slot.retry = After(1 << slot.retryAttempt, [&] { Load(slot); });
}

void BaseMaxAdsController::OnEnded(Slot& slot) {
  // Has to come before Load, which refuses a slot that is still showing. The next load is asked
  // for before the callback runs. Only the closing callback is taken here, so a reward that
  // arrives after the ad is hidden still finds its own.
  slot.isShowing = false;
  Load(slot);
  CallOnce(slot.onAdClosed);
  sdk::QBXCore::Instance().OnApplicationResume();
}

void BaseMaxAdsController::LogImpression(const AdInfo& adInfo) {
  MAXImpressionTracking::LogImpression(adInfo, {.getTargetLevel = [this] { return GetTargetLevel(); },
                                                .getGroup = [this] { return GetGroup(); },
                                                .getSubGroup = [this] { return GetSubGroup(); },
                                                .getUserType = [this] { return GetUserType(); }});
}

}  // namespace pan
