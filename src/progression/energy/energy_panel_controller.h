#pragma once

#include <functional>
#include <string>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Button;
class Label;

/// Offers a full bar of energy for rubies, or one unit for a video. Its template is "EnergyPanel".
class EnergyPanelController final : public UIView {
 public:
  static constexpr int kRefillPrice = 40;

  /// It closes on real time, since a level may open it while time stands still.
  EnergyPanelController() : UIView({.closeDelay = 0.1}) {}

  /// Called on the template: `original.Inspect<EnergyPanelController>().Spawn(parent)`. The callback runs after a
  /// refill or a video; a level gives none.
  Ref<EnergyPanelController> Spawn(Node& parent, std::function<void()> onBuyCallback = {}) const;

  void OnClickBuyEnergy();
  void OnClickShowVideo();
  HANDLERS(OnClickBuyEnergy, OnClickShowVideo)

 private:
  void OnOpen() override;
  void OfferRubies();
  void OnEarnReward();
  void OnCloseAds();
  void EnableButtons(bool on);
  void Finish();

  std::string adsName;
  Ref<Button> videoRewardBtn;
  Ref<Button> refillBtn;
  Ref<Label> refillPrice;
  Ref<Label> refillAmount;
  /// The video's side of the panel, which goes when there is none to offer.
  Ref<Node> videoOffer;
  /// Opens in a level when rubies are short.
  Template endgameRubyPanelPrefab;
  FIELDS(adsName, videoRewardBtn, refillBtn, refillPrice, refillAmount, videoOffer, endgameRubyPanelPrefab)

  std::function<void()> onBuyCompleted;
};

}  // namespace pan
