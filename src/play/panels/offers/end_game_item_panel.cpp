/*
 * Picks one of four popups for a continue item and creates it beside this node, under the same
 * parent. Init tries the choices in a fixed order and stops at the first that fits.
 */
#include "play/panels/offers/end_game_item_panel.h"

#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "play/panels/offers/game_play_buy_item_panel_controller.h"
#include "play/panels/offers/offer_panels.h"
#include "services/ads/ads_controller.h"

namespace pan {

REGISTER_COMPONENT(EndGameItemPanel, Component);

void EndGameItemPanel::Init(int itemId) {
  const DataController& data = *DataController::instance;
  if (!data.HasClaimFree(itemId)) {
    freeItemPrefab.Instantiate<FreeItemPanel>(*node.Parent())->Init(itemId);
  } else if (AdsController::instance->CanShowAds(adsName)) {
    // This comes ahead of the stock: a player who holds 2 of the item still sees this panel while
    // an ad can be shown.
    SpawnBuyOrWatchAdsClaimItemPanel(itemId);
  } else if (data.GetItemQuantity(itemId) > 0) {
    UseItem(itemId);
  } else {
    SpawnBuyItemPanel(itemId);
  }
}

void EndGameItemPanel::UseItem(int itemId) {
  useItemPanelPrefab.Instantiate<UseItemPanel>(*node.Parent())->Init(itemId);
}

void EndGameItemPanel::SpawnBuyOrWatchAdsClaimItemPanel(int itemId) {
  buyOrWatchPanelPrefab.Instantiate<BuyOrWatchAdsItemPanel>(*node.Parent())->Init(itemId);
}

void EndGameItemPanel::SpawnBuyItemPanel(int itemId) {
  GamePlayBuyItemPanelController::Spawn(buyItemPanelPrefab, itemId, *node.Parent());
}

}  // namespace pan
