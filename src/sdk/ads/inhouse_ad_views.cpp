/*
 * Puts the in-house ads on the screen and reports clicks and closes. A full-screen view is spawned
 * under the lasting scene and handed its ad and callbacks, and its start then presents the ad. The
 * icon instead waits on its own screen, then takes an ad from the controller or asks for one to be
 * loaded.
 */
#include "sdk/ads/inhouse_ad_views.h"

#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "platform/opener.h"
#include "sdk/ads/ad_inhouse_controller.h"

namespace pan::sdk {

REGISTER_COMPONENT(QBXInterstitialAds, FullScreenAdView);
REGISTER_COMPONENT(QBXVideoAds, FullScreenAdView);
REGISTER_COMPONENT(QBXAdsIcon, Component);

void InhouseAdView::OnClickAds() {
  if (!adsData) return;
  QBXAds::ActionAds(AdsActionType::Click, adsData->type, adsData->id);
  AdInhouseController::OnClickAd(*adsData);
}

void InhouseAdView::OnClickClose() {
  // A second tap before the node is gone would otherwise report the close and call onClose twice.
  if (node.IsDoomed()) return;
  node.Destroy();
  if (adsData) AdInhouseController::OnCLoseAd(*adsData);
  Notify(onClose);
}

void QBXInterstitialAds::Spawn(const Template& view, const QBXAdsData& adsData, Callback onClose) {
  // Init has to run before Start, which reads the file name from adsData.
  view.Instantiate<QBXInterstitialAds>(Scenes::Get().Lasting().Root())->Init(adsData, std::move(onClose));
}

void QBXInterstitialAds::Init(const QBXAdsData& data, Callback closed) {
  adsData = data;
  onClose = std::move(closed);
}

void QBXVideoAds::Spawn(const Template& view, const QBXAdsData& element, Callback onUserEarnedReward,
                        Callback onClose) {
  view.Instantiate<QBXVideoAds>(Scenes::Get().Lasting().Root())
      ->Init(element, std::move(onUserEarnedReward), std::move(onClose));
}

void QBXVideoAds::Init(const QBXAdsData& element, Callback earned, Callback closed) {
  adsData = element;
  onUserEarnedReward = std::move(earned);
  onClose = std::move(closed);
}

void QBXAdsIcon::Start() {
  iconBackground->SetActive(false);
  AfterReal(delay, [this] { ShowIcon(); });
}

void QBXAdsIcon::ShowIcon() {
  const auto& controller = AdInhouseController::instance;
  if (!controller || !node.IsActive()) return;
  // Kept for the tap, since showing the icon empties the controller's slot.
  adsData = controller->GetAdsData(QBXAdsType::Icon);
  if (!adsData) return controller->LoadIconAd();
  controller->OnShowIconAd([this](const QBXAdsData& icon) {
    adsImage->picture = kAdsFolder.LoadPicture(icon.fileName);
    // ShowAd catches this and emits OnAdOpenFailEvent; the background stays hidden and no Show is
    // reported.
    if (!adsImage->picture) throw Error("its picture cannot be read");
    iconBackground->SetActive(true);
  });
}

void QBXAdsIcon::OnClickAds() {
  if (!adsData) return;
  QBXAds::ActionAds(AdsActionType::Click, adsData->type, adsData->id);
  Opener::Get().OpenUrl(adsData->urlRedirect);
}

}  // namespace pan::sdk
