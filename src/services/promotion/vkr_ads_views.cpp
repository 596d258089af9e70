/*
 * Shows a chosen creative as a menu icon, a full-screen picture or a video, and passes taps to the
 * controller. The full-screen views are spawned from templates: Spawn runs on the template, makes
 * a copy and gives the creative and callbacks to that copy's Init. Closing destroys the copy,
 * resumes the music and runs the callbacks.
 */
#include "services/promotion/vkr_ads_views.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/base/random.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "platform/opener.h"
#include "services/promotion/vkr_ads_controller.h"

namespace pan {
namespace {

constexpr double kIconDelay = 1.5;

}  // namespace

REGISTER_COMPONENT(VKRAdsIcon, Component);
REGISTER_COMPONENT(VKRInterstitialAds, sdk::FullScreenAdView);
REGISTER_COMPONENT(VKRVideoAds, sdk::FullScreenAdView);

void ShownCreative::OnTap() {
  // Set before the link opens, so that the flag is ready when the game comes back.
  shouldUpdateAdsStatus = true;
  Opener::Get().OpenUrl(adsData.targetUrl);
}

void ShownCreative::OnApplicationPause(bool paused) {
  // Going into the background leaves the flag alone; the return clears it, so several taps before
  // leaving make one report.
  if (paused || !std::exchange(shouldUpdateAdsStatus, false)) return;
  VKRAdsController::instance->Report(adsData, CampaignAct::Tapped);
}

void VKRAdsIcon::Start() {
  adsImage->node.Parent()->SetActive(false);
  AfterReal(kIconDelay, [this] { ShowIfAvailable(); });
}

void VKRAdsIcon::ShowIfAvailable() {
  const std::vector<AdsElement> icons = VKRAdsController::instance->GetAdsElementWithType(CreativeType::kIcon);
  // The icon also waits until level state (1, 7) is above zero. This check runs once per Start,
  // and a failure leaves the parent hidden.
  if (icons.empty() || DataController::instance->GetLevelState(1, 7) <= 0) return;
  shown.adsData = Random::Game().Pick(icons);
  adsImage->picture = VKRAdsController::kCreatives.LoadPicture(shown.adsData.name);
  // A file that does not load is neither shown nor reported.
  if (!adsImage->picture) return;
  VKRAdsController::instance->Report(shown.adsData, CampaignAct::Shown);
  adsImage->node.Parent()->SetActive(true);
}

// Reads the name that Init stores, so Init has to run before Start.
void VKRFullScreenAds::Start() { Present(VKRAdsController::kCreatives, shown.adsData.name); }

Node& VKRFullScreenAds::SpawnCopy() const { return *Template(node).Instantiate(Scenes::Get().Lasting().Root()); }

void VKRInterstitialAds::Spawn(const AdsElement& element, AdCallback onClose) const {
  SpawnCopy().Require<VKRInterstitialAds>().Init(element, std::move(onClose));
}

void VKRInterstitialAds::Init(const AdsElement& element, AdCallback onClose) {
  shown.adsData = element;
  onCloseAds = std::move(onClose);
}

void VKRInterstitialAds::OnClickClose() {
  node.Destroy();
  AudioController::instance->UnPauseMusic();
  CallOnce(onCloseAds);
}

void VKRVideoAds::Spawn(const AdsElement& element, AdCallback onReward, AdCallback onClosed) const {
  SpawnCopy().Require<VKRVideoAds>().Init(element, std::move(onReward), std::move(onClosed));
}

void VKRVideoAds::Init(const AdsElement& element, AdCallback onReward, AdCallback onClosed) {
  shown.adsData = element;
  onCloseAndReward = std::move(onReward);
  onClose = std::move(onClosed);
  Time::SetScale(0);
}

void VKRVideoAds::OnClickClose() {
  node.Destroy();
  // The reward comes before the close, so a listener such as AdsRewardController can note it first
  // and act on it when the ad closes.
  if (watched) CallOnce(onCloseAndReward);
  CallOnce(onClose);
  // Undoes the stop made in Init, with a fixed scale of 1 and not the one before.
  Time::SetScale(1);
  AudioController::instance->UnPauseMusic();
}

}  // namespace pan
