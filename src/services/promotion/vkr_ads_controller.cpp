/*
 * Fetches the list of campaigns, keeps it and its creatives on the device, and shows a random
 * creative on request. Start leads to FetchCampaigns, which first loads the list kept from an
 * earlier run and then hands a readable answer to Adopt. The Show methods and the icon work from
 * the current list and the files that are present, so they do not wait for the server. Choose sets
 * adsData, which the Show methods then pass to the view they spawn. Views report taps back through
 * Report.
 */
#include "services/promotion/vkr_ads_controller.h"

#include "core/audio/audio_controller.h"
#include "engine/base/random.h"
#include "engine/net/fetch.h"
#include "engine/net/url.h"
#include "engine/scene/registry.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/promotion/vkr_ads_views.h"
#include "services/record_file.h"

namespace pan {
namespace {

constexpr std::string_view kCampaignsFile = "ads_inhouse_data.dat";
constexpr double kFetchDelay = 4;
constexpr double kRetryDelay = 5;

int PlatformCode() { return Device::Get().Facts().IsAndroid() ? 1 : 2; }

}  // namespace

REGISTER_COMPONENT(VKRAdsController, Component);

void VKRAdsController::Start() {
  server = Settings::Get().Section<Server>("crossPromotion");
  // Without an address no routine starts, so the campaigns keep no result and each lookup comes
  // back empty. A missing key or package name only logs a warning.
  if (server.address.empty()) return;
  if (server.vkrAppKey.empty()) Log::Warning("App key is null. Assign to Inspector!!!");
  if (server.androidPackageName.empty()) Log::Warning("Android package name is null. Assign to Inspector!!!");
  StartRoutine(FetchCampaigns());
}

Routine VKRAdsController::FetchCampaigns() {
  co_await WaitReal(kFetchDelay);
  // Loaded before the request, so that kept campaigns can be shown while the server is silent, and
  // so that Adopt has an older list to compare with. A missing or damaged file gives an empty
  // collection.
  campaigns = LoadRecordFile<AdsCampaignCollection>(kCampaignsFile).value_or(AdsCampaignCollection{});

  const HttpRequest request{.url = fmt::format("{}/api/camp/get?appId={}&os={}", server.address,
                                               UrlEncode(server.vkrAppKey), PlatformCode())};
  HttpResponse response;
  co_await Fetch(request, &response);
  // Tries again every kRetryDelay seconds, without a limit, until a response is Ok.
  while (!response.Ok()) {
    Log::Info("{}", response.error);
    co_await WaitReal(kRetryDelay);
    co_await Fetch(request, &response);
  }

  const auto answer = TryFromJson<AdsCampaignCollection>(response.body);
  if (!answer) Log::Warning("the list of campaigns is unreadable");
  // An unreadable answer, or one without a result, leaves the kept list in use.
  if (answer && answer->result) co_await Adopt(*answer);
}

// Takes the answer by value, because the coroutine is suspended during the downloads and moves the
// list into campaigns.
Routine VKRAdsController::Adopt(AdsCampaignCollection answer) {
  std::vector<AdsElement> wanted;
  // This must come before campaigns is replaced: NeedsDownload compares with the old list, and
  // against the new one each campaign would look known. The creatives are copied, so they outlive
  // the move of the answer.
  for (const AdsCampaign& campaign : *answer.result) {
    if (NeedsDownload(campaign)) wanted.insert(wanted.end(), campaign.arrImages.begin(), campaign.arrImages.end());
  }
  campaigns = std::move(answer);
  SaveRecordFile(kCampaignsFile, campaigns);
  // One file at a time, after the list is saved. If the game ends in between, the next run finds
  // the absent files through isMissing.
  for (const AdsElement& creative : wanted) co_await kCreatives.Download(creative.url, creative.name);
}

// A campaign is current when both id and time match a kept one and all its files exist. One
// missing file is enough to fetch all the creatives of that campaign again.
bool VKRAdsController::NeedsDownload(const AdsCampaign& campaign) const {
  const auto isSame = [&](const AdsCampaign& known) { return known.id == campaign.id && known.time == campaign.time; };
  const auto isMissing = [](const AdsElement& creative) { return !kCreatives.Has(creative.name); };
  return !campaigns.result || std::ranges::none_of(*campaigns.result, isSame) ||
         std::ranges::any_of(campaign.arrImages, isMissing);
}

std::vector<AdsElement> VKRAdsController::GetAdsElementWithType(std::string_view type) const {
  std::vector<AdsElement> found;
  if (!campaigns.result) return found;
  for (const AdsCampaign& campaign : *campaigns.result) {
    // A copy, since the campaign's fields are filled in below and the kept list must stay as the
    // server sent it.
    for (AdsElement creative : campaign.arrImages) {
      if (creative.type != type || !kCreatives.Has(creative.name)) continue;
      creative.id = campaign.id;
      creative.targetUrl = campaign.targetUrl;
      creative.pknId = campaign.pknId;
      found.push_back(std::move(creative));
    }
  }
  return found;
}

std::vector<AdsElement> VKRAdsController::Either(std::string_view first, std::string_view second) const {
  std::vector<AdsElement> creatives = GetAdsElementWithType(first);
  std::ranges::move(GetAdsElementWithType(second), std::back_inserter(creatives));
  return creatives;
}

bool VKRAdsController::Choose(const std::vector<AdsElement>& creatives) {
  if (creatives.empty()) return false;
  // One even draw over both orientations: with three landscape videos and one portrait, landscape
  // comes up three times in four.
  adsData = Random::Game().Pick(creatives);
  Report(adsData, CampaignAct::Shown);
  return true;
}

void VKRAdsController::ShowVideoAds(AdCallback onUserEarnedReward, AdCallback onAdClosed) {
  // With no creative the method ends before the music is paused, and neither callback runs.
  if (!Choose(Videos())) return;
  AudioController::instance->PauseMusic();
  const bool landscape = adsData.type == CreativeType::kLandscapeVideo;
  (landscape ? landscapeVideoAdsPrefab : verticalVideoAdsPrefab)
      .Inspect<VKRVideoAds>()
      .Spawn(adsData, std::move(onUserEarnedReward), std::move(onAdClosed));
}

void VKRAdsController::ShowInterstitial(AdCallback onClose) {
  if (!Choose(Pictures())) return;
  // The view starts the music again in its OnClickClose, so this pause must be paired with a
  // spawned view.
  AudioController::instance->PauseMusic();
  const bool landscape = adsData.type == CreativeType::kLandscapePicture;
  (landscape ? landscapeInterstitialAdsPrefab : verticalInterstitialAdsPrefab)
      .Inspect<VKRInterstitialAds>()
      .Spawn(adsData, std::move(onClose));
}

void VKRAdsController::LoadRewardedVideo() { throw Error("cross-promotion cannot load a single video"); }

void VKRAdsController::LoadInterstitial() { throw Error("cross-promotion cannot load a single picture"); }

void VKRAdsController::Report(const AdsElement& creative, CampaignAct act) {
  // The type travels as a number: "6" is sent as 6, and text that is no number as 0.
  UpdateAdsCampaign(creative.id, act, ParseNumber<int>(creative.type).value_or(0));
}

void VKRAdsController::UpdateAdsCampaign(const std::string& campId, CampaignAct act, int type) {
  const AdsCampaignStatus status{.appId = server.vkrAppKey,
                                 .deviceId = Device::Get().Facts().id,
                                 .campId = campId,
                                 .os = PlatformCode(),
                                 .act = act,
                                 .type = type};
  // The outcome is only logged; a failed report is not repeated.
  Http::Get().Send({.method = "POST",
                    .url = server.address + "/api/camp/update",
                    .headers = {{"Content-Type", "application/json"}},
                    .body = ToJson(status)},
                   [](const HttpResponse& response) { Log::Info("Status Code: {}", response.status); });
}

}  // namespace pan
