/*
 * Picks a source for each video or interstitial and shows it. A request is packed into a Kind with
 * its type, readiness test and show function, so that both sorts of ad share the same choice. With
 * an in-house controller the ad server is asked first and the choice is made when it answers;
 * without one the first ready outside source is used at once.
 */
#include "sdk/ads/qbx_ad_manager.h"

#include "engine/scene/registry.h"
#include "sdk/ads/ad_inhouse_controller.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

bool HasVideo(const IAdsInterface& source) { return source.IsVideoRewardAdsReady(); }
bool HasInterstitial(const IAdsInterface& source) { return source.IsInterstitialAdsReady(); }

}  // namespace

REGISTER_COMPONENT(QBXAdManager, Component);
REGISTER_COMPONENT(CustomAdsController, QBXAdManager);

void QBXAdManager::Start() {
  for (const Ref<Component>& component : node.GetAllInChildren()) {
    const bool isSource = dynamic_cast<IAdsInterface*>(component.Get()) != nullptr;
    // The in-house controller is an IAdsInterface too, but has its own field; in this list it
    // would be taken for an outside source.
    if (isSource && !component.As<AdInhouseController>()) AddAdOutHouseController(*component);
  }
}

IAdsInterface* QBXAdManager::ReadyOutHouse(IsReady isReady) const {
  for (const Ref<Component>& component : adOutHouseController) {
    auto* source = dynamic_cast<IAdsInterface*>(component.Get());
    if (source && isReady(*source)) return source;
  }
  return nullptr;
}

IAdsInterface* QBXAdManager::ReadyInHouse(IsReady isReady) const {
  IAdsInterface* source = adInhouseController.Get();
  return source && isReady(*source) ? source : nullptr;
}

bool QBXAdManager::IsRewardVideoAdsReady() const { return ReadyOutHouse(HasVideo) || ReadyInHouse(HasVideo); }

bool QBXAdManager::IsInterstitialReady() const {
  return ReadyOutHouse(HasInterstitial) || ReadyInHouse(HasInterstitial);
}

void QBXAdManager::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
  const auto show = [=](IAdsInterface& source) { source.ShowVideoAds(onUserEarnedReward, onAdClosed); };
  Show({.type = VideoType(), .isReady = HasVideo, .show = show});
}

void QBXAdManager::ShowInterstitial(Callback OnShowCompleted, Callback onAdClosed) {
  const auto show = [=](IAdsInterface& source) {
    source.ShowInterstitial(onAdClosed);
    Notify(OnShowCompleted);
  };
  Show({.type = InterstitialType(), .isReady = HasInterstitial, .show = show, .warns = true});
}

void QBXAdManager::Show(const Kind& kind) {
  if (adInhouseController) {
    // The answer may come later, so the lambda keeps its own copy of kind and checks that the
    // manager still exists.
    QBXAds::GetAdSource(kind.type, [self = Ref(this), kind](AdSourceType first) {
      if (self) self->ShowFrom(first, kind);
    });
  } else if (IAdsInterface* source = ReadyOutHouse(kind.isReady)) {
    kind.show(*source);
  }
}

void QBXAdManager::ShowFrom(AdSourceType first, const Kind& kind) {
  IAdsInterface* outHouse = ReadyOutHouse(kind.isReady);
  IAdsInterface* inHouse = ReadyInHouse(kind.isReady);
  if (first != AdSourceType::InHouse) {
    if (outHouse) return kind.show(*outHouse);
    if (kind.warns) LogUtil::LogWarning("No Ads OutHouse");
    if (kind.warns && !inHouse) LogUtil::LogWarning("No Ads Inhouse");
  }
  if (inHouse) return kind.show(*inHouse);
  // Reached when no in-house ad is ready. If the server said InHouse and an outside source is
  // ready, an in-house ad is requested for next time and the outside one is shown now.
  if (adInhouseController) adInhouseController->LoadAds(kind.type);
  if (outHouse) kind.show(*outHouse);
}

void CustomAdsController::Start() {
  // This override replaces the base's Start, which has to be called for the outside sources to be
  // found.
  QBXAdManager::Start();
  if (ClaimInstance()) node.KeepAcrossScenes();
}

}  // namespace pan::sdk
