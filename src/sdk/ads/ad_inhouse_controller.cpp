/*
 * Keeps one downloaded ad per type in a store and shows it on request. A successful login leads to
 * the server's configuration, after which the creative folder is purged, the saved store restored
 * and what is lacking requested. Campaign items whose files are present fill their slots at once,
 * and the others are downloaded by a routine that also saves the store. Showing lets a callback
 * draw the ad, reports the outcome through static signals and then requests a replacement.
 */
#include "sdk/ads/ad_inhouse_controller.h"

#include "engine/data/preferences.h"
#include "engine/data/record.h"
#include "engine/scene/registry.h"
#include "platform/opener.h"
#include "sdk/ads/inhouse_ad_views.h"
#include "sdk/core/qbx_behaviour.h"
#include "sdk/core/utils.h"

namespace pan::sdk {
namespace {

const StringPref kStore{"qbx_ads_inhouse"};

}  // namespace

REGISTER_COMPONENT(AdInhouseController, Component);
REGISTER_COMPONENT(QBXAdsEventController, Component);

void AdInhouseController::Start() {
  const auto& core = QBXBehaviour::GetInstance();
  if (!ClaimInstance() || !core) return;
  QBXBehaviour::OnLoginSuccess->Connect(*this, [this] { GetConfig(); });
  // Login may have succeeded before this component starts, and the signal alone would miss that.
  if (core->IsLoggedIn()) GetConfig();
}

void AdInhouseController::GetConfig() {
  // The answer may come after the controller is gone, so the callback tests a reference instead of
  // using a bare this.
  QBXAds::GetConfig([self = Ref(this)](const QBXAds::AdsConfig& config) {
    if (self) self->ApplyConfig(config);
  });
}

void AdInhouseController::ApplyConfig(const QBXAds::AdsConfig& config) {
  kAdsFolder.Purge(config.fileLimitCount);
  LoadQBXAdsData();
  if (!config.enableFirstRequestAds) return;
  for (const QBXAdsType type : {QBXAdsType::Icon, InterstitialType(), VideoType()}) {
    if (!GetAdsData(type)) LoadAds(type);
  }
}

void AdInhouseController::LoadQBXAdsData() {
  const std::string saved = kStore.Get();
  if (saved.empty()) return;
  try {
    // When parsing throws, the assignment is not reached and the store keeps what it held.
    adsStore = FromJson<QBXAdsStore>(saved);
  } catch (const Error& error) {
    LogUtil::LogException(error);
  }
}

void AdInhouseController::LoadAds(QBXAdsType type) {
  adsStore.ResetAds(type);
  QBXAds::LoadAds(type, [self = Ref(this)](const Campaign& campaign) {
    if (self) self->TakeCampaign(campaign);
  });
}

void AdInhouseController::TakeCampaign(const Campaign& campaign) {
  Campaign missing{campaign.id};
  for (const AdsItem& item : campaign.ads) {
    if (kAdsFolder.Has(item.name)) {
      // Items of one type share a slot and the last to arrive stays: with two icons, one on disk
      // and one missing, the first is available now and the second replaces it once downloaded.
      adsStore.UpdateAdsData(campaign.id, item);
    } else {
      missing.ads.push_back(item);
    }
  }
  StartRoutine(DownloadFiles(std::move(missing)));
}

// One after another, so that however long a campaign is, only one file is in memory.
Routine AdInhouseController::DownloadFiles(Campaign campaign) {
  for (const AdsItem& item : campaign.ads) {
    co_await kAdsFolder.Download(item.url, item.name);
    // A failed download is only logged, so the file's presence decides. If the second of three
    // fails, the first and third still get their slots, and the store is saved after each.
    if (!kAdsFolder.Has(item.name)) continue;
    adsStore.UpdateAdsData(campaign.id, item);
    kStore.Set(ToJson(adsStore));
  }
}

bool AdInhouseController::IsReady(QBXAdsType type) const { return Utils::IsNetworkEnabled() && GetAdsData(type); }

void AdInhouseController::ShowAd(QBXAdsType type, const OpenAd& onOpenAd) {
  if (const std::optional<QBXAdsData> adsData = GetAdsData(type)) {
    ShowAd(*adsData, onOpenAd);
  } else {
    OnAdLoadFailEvent->Emit(Error("Load Ad {} failed", EnumName(type)));
  }
  // Runs after a miss as well as after a show. It empties the slot, while the view works from the
  // copy taken above.
  LoadAds(type);
}

void AdInhouseController::ShowAd(const QBXAdsData& adsData, const OpenAd& onOpenAd) {
  try {
    Notify(onOpenAd, adsData);
  } catch (const std::exception& error) {
    // An exception from the drawing callback ends here, so neither the opened event nor the Show
    // report follows.
    return OnAdOpenFailEvent->Emit(adsData, error);
  }
  OnAdOpenedEvent->Emit(adsData);
  QBXAds::ActionAds(AdsActionType::Show, adsData.type, adsData.id);
}

void AdInhouseController::ShowInterstitial(Callback onAdClosed) {
  // Capturing by reference is enough because ShowAd calls this before it returns. The template
  // follows the ad's own type, not the screen.
  ShowAd(InterstitialType(), [&](const QBXAdsData& adsData) {
    const bool landscape = adsData.type == QBXAdsType::AdFullLandscape;
    QBXInterstitialAds::Spawn(landscape ? landscapeInterstitialAdsPrefab : verticalInterstitialAdsPrefab, adsData,
                              onAdClosed);
  });
}

void AdInhouseController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
  ShowAd(VideoType(), [&](const QBXAdsData& adsData) {
    const bool landscape = adsData.type == QBXAdsType::VideoAdLandscape;
    QBXVideoAds::Spawn(landscape ? landscapeVideoAdsPrefab : verticalVideoAdsPrefab, adsData, onUserEarnedReward,
                       onAdClosed);
  });
}

void AdInhouseController::OnClickAd(const QBXAdsData& adsData) {
  OnAdClickEvent->Emit(adsData);
  Opener::Get().OpenUrl(adsData.urlRedirect);
}

void QBXAdsEventController::Start() {
  const auto logAs = [](const char* what) {
    return [what](const QBXAdsData& adsData) { LogUtil::Log("{} Ad: {}", what, ToJson(adsData)); };
  };
  AdInhouseController::OnAdOpenedEvent->Connect(*this, logAs("Opened"));
  AdInhouseController::OnAdCloseEvent->Connect(*this, logAs("Close"));
  AdInhouseController::OnAdClickEvent->Connect(*this, logAs("Click"));
  AdInhouseController::OnAdLoadFailEvent->Connect(*this, &LogUtil::LogException);
  AdInhouseController::OnAdOpenFailEvent->Connect(*this, [](const QBXAdsData& adsData, const std::exception& error) {
    LogUtil::LogError("Open Ad {} fail: {}", adsData.fileName, error.what());
  });
}

}  // namespace pan::sdk
