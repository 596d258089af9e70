#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/ads/ads_interface.h"
#include "sdk/ads/qbx_ads.h"

namespace pan::sdk {

class AdInhouseController;

/// Chooses between an in-house and a mediated ad: the ad server says which goes first, and the other stands in when
/// that has none ready. When neither has, no callback is called.
class QBXAdManager : public Component {
 public:
  /// `adController` is also an `IAdsInterface`. Those on and below this node are found at the start.
  void AddAdOutHouseController(Component& adController) { adOutHouseController.emplace_back(adController); }

  virtual bool IsRewardVideoAdsReady() const;
  virtual bool IsInterstitialReady() const;
  /// For a game that limits its placements.
  virtual bool CanShowAds(const std::string& /*adsName*/) const { return true; }

  virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed);
  /// `OnShowCompleted` comes as soon as an ad has been put up.
  virtual void ShowInterstitial(Callback OnShowCompleted, Callback onAdClosed);

 protected:
  QBXAdManager() = default;
  void Start() override;

 private:
  using IsReady = bool (*)(const IAdsInterface&);

  /// How one kind of ad is asked for.
  struct Kind {
    QBXAdsType type;
    IsReady isReady;
    std::function<void(IAdsInterface&)> show;
    bool warns = false;
  };

  IAdsInterface* ReadyOutHouse(IsReady isReady) const;
  IAdsInterface* ReadyInHouse(IsReady isReady) const;
  void Show(const Kind& kind);
  void ShowFrom(AdSourceType first, const Kind& kind);

  Ref<AdInhouseController> adInhouseController;
  FIELDS(adInhouseController)

  std::vector<Ref<Component>> adOutHouseController;
};

/// The ad manager of a game that needs no rules of its own. It lasts across scenes.
class CustomAdsController final : public QBXAdManager, public SingleInstance<CustomAdsController> {
  void Start() override;
};

}  // namespace pan::sdk
