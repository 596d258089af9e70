/*
 * Trades rubies for a full bar of energy, or a watched video for one unit. Both ways end in
 * `Finish`, which saves, runs the callback and closes. The callback also tells where the panel
 * stands: the menu gives one and a level does not, which decides where rubies are offered.
 */
#include "progression/energy/energy_panel_controller.h"

#include "core/player/data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "play/level/game_controller.h"
#include "services/ads/ads_controller.h"
#include "services/ads/max_ads_controller.h"
#include "services/analytics/api_controller.h"
#include "shop/shop_controller.h"

namespace pan {

REGISTER_COMPONENT(EnergyPanelController, UIView);

Ref<EnergyPanelController> EnergyPanelController::Spawn(Node& parent, std::function<void()> onBuyCallback) const {
  // `this` belongs to the template here, so the callback is set on the copy, and before it opens.
  const auto panel = Template(node).Instantiate<EnergyPanelController>(parent);
  panel->onBuyCompleted = std::move(onBuyCallback);
  panel->Open();
  return panel;
}

void EnergyPanelController::OnOpen() {
  AdsController& ads = *AdsController::instance;
  // Decided once, on opening. `OnClickShowVideo` asks again, since the video may be gone by the
  // time of the tap.
  const bool offersVideo = ads.IsRewardVideoAdsReady() && ads.CanShowAds(adsName);
  if (offersVideo) APIController::instance->LogEventShowAds(adsName);
  videoOffer->SetActive(offersVideo);
  refillPrice->SetText(kRefillPrice);
  // With a maximum of 5 and 2 units left, this reads "+3".
  refillAmount->SetText(fmt::format("+{}", DataController::MaxEnergy() - DataController::instance->Energy()));
}

void EnergyPanelController::OnClickBuyEnergy() {
  if (!IsOpen()) return;
  DataController& data = *DataController::instance;
  // With 39 rubies the player is offered more; with exactly 40 the refill goes through.
  if (data.Ruby() < kRefillPrice) return OfferRubies();
  data.AddRuby(-kRefillPrice);
  APIController::instance->LogEventSpentRuby(kRefillPrice, "buy_energy");
  data.SetEnergy(DataController::MaxEnergy());
  Finish();
}

void EnergyPanelController::OfferRubies() {
  // In the menu the shop sells them; a level has only its own ruby panel.
  if (onBuyCompleted && OpenShop(ShopTab::Rubies)) return;
  endgameRubyPanelPrefab.Instantiate(*node.Parent());
}

void EnergyPanelController::OnClickShowVideo() {
  // Without a video nothing would call back to enable the buttons again.
  if (!IsOpen() || !MaxAdsController::instance->IsVideoRewardAdsReady()) return;
  // There is a game controller only in a level, and the panel opens in the menu too.
  if (GameController::instance) GameController::instance->isShowAds = true;
  // Both buttons stay off while the video runs, so neither offer can be taken twice. `OnCloseAds`
  // turns them on again.
  EnableButtons(false);
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &EnergyPanelController::OnEarnReward),
                                           WhileAlive(*this, &EnergyPanelController::OnCloseAds),
                                           "EnergyPanelController");
}

// The video is counted once its energy is saved, so that a kill between the two writes never spends it on nothing.
void EnergyPanelController::OnEarnReward() {
  DataController::instance->IncreaseOneEnergy();
  APIController::instance->LogEventViewAds(adsName);
  // Copied because `Finish` closes the panel, and the name is still needed after that.
  const std::string placement = adsName;
  Finish();
  AdsController::instance->OnWatchAdsCompleted(placement);
}

void EnergyPanelController::OnCloseAds() { EnableButtons(true); }

void EnergyPanelController::EnableButtons(bool on) {
  videoRewardBtn->SetInteractable(on);
  refillBtn->SetInteractable(on);
}

void EnergyPanelController::Finish() {
  // The save comes before the callback, which may start effects, and before the close.
  DataController::instance->SaveData(true);
  if (onBuyCompleted) onBuyCompleted();
  Close();
}

}  // namespace pan
