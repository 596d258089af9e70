/*
 * Connects the mediation's events for four ad formats to the SDK's ad tracking, adding the
 * platform and the ad type to each unit id. Initialize creates one lasting component, whose Awake
 * makes a short-lived Forwarder for each format to do the connecting. Load requests don't come
 * through these events; whoever starts a load reports it through LoadAd.
 */
#include "services/ads/max_tracking.h"

#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "platform/ad_mediation.h"

namespace pan {
namespace {

using sdk::QBXAdTracking;

/// Forwards the events of one kind of ad for as long as `owner` lives.
struct Forwarder {
  const Object& owner;
  AdEvents& events;
  sdk::AdType type;

  // Payload is deduced from the signal, so one template serves both AdInfo and AdError; it needs
  // nothing from them but adUnitId.
  template <class Payload, class Report>
  void Forward(Signal<const Payload&>& event, Report report) const {
    // The lambda copies the report and the type instead of capturing the Forwarder, which is gone
    // as soon as Awake has used it.
    event.Connect(owner,
                  [report, type = type](const Payload& ad) { report(sdk::AdPlatform::Applovin, type, ad.adUnitId); });
  }

  void ForwardFullScreen() const {
    Forward(events.displayed, QBXAdTracking::OnAdShowSuccess);
    Forward(events.displayFailed, QBXAdTracking::OnAdShowFailed);
    Forward(events.hidden, QBXAdTracking::OnAdHidden);
    ForwardCommon();
  }

  /// A banner has no moment of display other than when it earns.
  void ForwardInline() const {
    // Revenue is therefore connected twice for these formats: one payment is reported first as a
    // successful show, then by ForwardCommon as revenue.
    Forward(events.revenuePaid, QBXAdTracking::OnAdShowSuccess);
    ForwardCommon();
  }

  void ForwardCommon() const {
    Forward(events.loaded, QBXAdTracking::OnAdLoaded);
    Forward(events.loadFailed, QBXAdTracking::OnAdLoadFailed);
    Forward(events.clicked, QBXAdTracking::OnAdClick);
    Forward(events.revenuePaid, QBXAdTracking::OnAdRevenuePaid);
  }
};

}  // namespace

REGISTER_COMPONENT(QBXMaxTracking, Component);

void QBXMaxTracking::Initialize() {
  // Calling it again while the component exists adds nothing. The lasting scene holds it, so that
  // the forwarding doesn't end with a game scene.
  if (!instance) Scenes::Get().Lasting().Root().AddChild("QBXMaxTracking").Add<QBXMaxTracking>();
}

// BaseMaxAdsController calls this just before it asks the mediation for the ad, so the request is
// tracked ahead of its result.
void QBXMaxTracking::LoadAd(sdk::AdType adType, const std::string& adUnitId) {
  QBXAdTracking::LoadAd(sdk::AdPlatform::Applovin, adType, adUnitId);
}

void QBXMaxTracking::Awake() {
  // Only the instance that makes the claim connects, or each event would be forwarded twice.
  if (!ClaimInstance()) return;
  AdMediation& mediation = AdMediation::Get();
  Forwarder{*this, mediation.Events(AdFormat::Rewarded), sdk::AdType::videoReward}.ForwardFullScreen();
  Forwarder{*this, mediation.Events(AdFormat::Interstitial), sdk::AdType::interstitial}.ForwardFullScreen();
  Forwarder{*this, mediation.Events(AdFormat::Banner), sdk::AdType::banner}.ForwardInline();
  Forwarder{*this, mediation.Events(AdFormat::MediumRectangle), sdk::AdType::MREC}.ForwardInline();
}

}  // namespace pan
