/*
 * Exercises interstitial and rewarded ads through the shared ads controller, while a routine keeps
 * the total play time on screen. Each show marks a pause in the core first and resumes it from the
 * closing callback, so the two calls have to stay paired. Below it stand ad sources that offer
 * nothing.
 */
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "sdk/ads/qbx_ad_manager.h"
#include "sdk/core/qbx_core.h"

namespace pan::samples {

using namespace sdk;

/// Shows ads through the manager, and how their time goes on counting as play.
class TestAdsController final : public Component {
  void Start() override { StartRoutine(ShowPlayTime()); }

  // Writes the time at once and again after each wait. The loop has no end of its own, so the
  // `co_await` is what lets the rest of the frame run.
  Routine ShowPlayTime() {
    for (;;) {
      textTime->SetText(QBXCore::Instance().GetTotalTimePlay());
      co_await WaitReal(1);
    }
  }

  void ShowInterstitial() {
    QBXCore::Instance().MarkPause();
    const auto onShown = [] { Log::Info("Ad Interstitial completed"); };
    CustomAdsController::instance->ShowInterstitial(onShown, [] {
      Log::Info("Ad Interstitial closed");
      QBXCore::Instance().OnApplicationResume();
      // Read after the resume, so the log shows the total as the core has it once the ad is over.
      Log::Info("CurrentTime: {}", QBXCore::Instance().GetTotalTimePlay());
    });
  }

  void ShowVideoAds() {
    QBXCore::Instance().MarkPause();
    const auto onReward = [] { Log::Info("User nhan thuong"); };
    // The resume hangs on the closing callback and not on the reward one, so it does not depend on
    // a reward being earned.
    CustomAdsController::instance->ShowVideoAds(onReward, [] {
      Log::Info("Video Ad closed");
      QBXCore::Instance().OnApplicationResume();
    });
  }
  HANDLERS(ShowInterstitial, ShowVideoAds)

  Ref<Label> textTime;
  FIELDS(textTime)
};
REGISTER_COMPONENT(TestAdsController, Component);

/// The shape of a mediation source. It never has an ad, so every show falls back on the in-house one.
class EmptyAdSource : public Component, public IAdsInterface {
  void LoadRewardedVideo() override {}
  // Callers must ask this first: the show methods here do nothing and call none of their
  // callbacks, so waiting on them would never end.
  bool IsVideoRewardAdsReady() const override { return false; }
  void ShowVideoAds(Callback, Callback) override {}
  void LoadInterstitial() override {}
  bool IsInterstitialAdsReady() const override { return false; }
  void ShowInterstitial(Callback) override {}
};

class SampleIronSourceAdsController final : public EmptyAdSource {};
class SampleMAXAdsController final : public EmptyAdSource {};
REGISTER_COMPONENT(SampleIronSourceAdsController, Component);
REGISTER_COMPONENT(SampleMAXAdsController, Component);

}  // namespace pan::samples
