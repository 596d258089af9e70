/*
 * Fills the offer popups and carries the player's answer back to the level. Init stores the item
 * id before Open, because OnOpen and the click handlers look the item up by it. An item, bought or
 * in stock, is spent through UseFromStock; a video's reward skips the stock and is applied in
 * OnCloseAds. Both end in Close, and OnClose reports to GameController or, for the gift, starts
 * the next offer.
 */
#include "play/panels/offers/offer_panels.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "play/level/game_controller.h"
#include "play/panels/offers/continue_item.h"
#include "play/panels/offers/end_game_item_panel.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(OfferPanel, LevelPopup);
REGISTER_COMPONENT(FreeItemPanel, OfferPanel);
REGISTER_COMPONENT(UseItemPanel, OfferPanel);
REGISTER_COMPONENT(BuyOrWatchAdsItemPanel, OfferPanel);

void OfferPanel::Init(int id) {
  itemId = id;
  itemIcon->picture = ItemIcon(id);
  descriptionText->SetText(Tr(Item().full.textKey));
  reasonText->SetText(Item().Reason());
  if (itemQuantityText) itemQuantityText->SetText(Stock());
  Time::SetScale(0);
  Open();
}

// Runs after a use as well as after a refusal, which is why UseFromStock applies the effect before
// it calls Close.
void OfferPanel::OnClose() { GameController::instance->OnPlayerCancelItemPanel(); }

const ContinueItem& OfferPanel::Item() const { return ContinueItem::Of(itemId); }

int OfferPanel::Stock() const { return DataController::instance->GetItemQuantity(itemId); }

void OfferPanel::UseFromStock(bool postData) {
  DataController::instance->UseItem(itemId);
  DataController::instance->SaveData(postData);
  AudioController::instance->PlaySfx(Sound("play/booster"));
  Item().ApplyInFull();
  Close();
}

// Does not call the base OnClose, so the gift is not reported as a refusal. The wait counts real
// time because Init set the scale to 0. It runs on the item panel with a copied id, so it does not
// depend on this popup.
void FreeItemPanel::OnClose() {
  DataController& data = *DataController::instance;
  data.AddItem(itemId, kBundleSize);
  data.ClaimFree(itemId);
  data.SaveData();
  AudioController::instance->PlaySfx(Sound("reward/claim"));
  EndGameItemPanel& offers = *GameController::instance->itemPanel;
  offers.AfterReal(kCloseSeconds, [&offers, id = itemId] { offers.UseItem(id); });
}

void UseItemPanel::OnClickUseItem() {
  if (IsOpen()) UseFromStock(/*postData=*/false);
}

void BuyOrWatchAdsItemPanel::OnOpen() {
  itemIconAds->picture = ItemIcon(itemId);
  descriptionAdsText->SetText(Tr(Item().afterVideo.textKey));
  rubyButtonText->SetText(DataController::instance->GetItemUnitPrice(itemId));
  // With a stock of 0 only the buy button shows, with 2 only the use button.
  buyItemBtn->SetActive(Stock() <= 0);
  useItemBtn->SetActive(Stock() > 0);

  AdsController& ads = *AdsController::instance;
  const bool offersVideo = ads.IsRewardVideoAdsReady() && ads.CanShowAds(adsName);
  videoRewardBtn->SetInteractable(offersVideo);
  if (offersVideo) APIController::instance->LogEventShowAds(adsName);
}

void BuyOrWatchAdsItemPanel::OnClickBuyAndUseItem() {
  // IsOpen is tested before the payment, so a tap on a closed popup costs nothing. The bought item
  // passes through the stock: from 0 to 1 here, and back to 0 in UseItem.
  if (!IsOpen() || !PayRubies(DataController::instance->GetItemUnitPrice(itemId))) return;
  DataController::instance->AddItem(itemId, 1);
  UseItem();
}

void BuyOrWatchAdsItemPanel::UseItem() {
  if (!IsOpen()) return;
  // The quota limits how often this popup is seen, whichever side of it is taken.
  AdsController::instance->OnWatchAdsCompleted(adsName);
  UseFromStock(/*postData=*/true);
}

void BuyOrWatchAdsItemPanel::OnClickWatchAds() {
  if (!IsOpen() || GameController::instance->isShowAds) return;
  const auto onEarned = [self = Ref(this)] {
    if (self) self->OnEarnReward();
  };
  // The popup may be gone when the video ends, so its Ref is tested. The level's flag is cleared
  // even then, unless the game has ended.
  const auto onClosed = [self = Ref(this), game = GameController::instance] {
    if (game && !game->isEndGame) game->isShowAds = false;
    if (self) self->OnCloseAds();
  };
  GameController::instance->isShowAds = AdsController::instance->ShowVideoReward(onEarned, onClosed, "ItemPanel");
}

void BuyOrWatchAdsItemPanel::OnEarnReward() {
  APIController::instance->LogEventViewAds(adsName);
  isWatchedAds = true;
}

void BuyOrWatchAdsItemPanel::OnCloseAds() {
  // The flag is reset before the popup is checked, so one video pays at most once. A video closed
  // before its reward leaves the offer open.
  if (!std::exchange(isWatchedAds, false) || !IsOpen()) return;
  AdsController::instance->OnWatchAdsCompleted(adsName);
  Item().ApplyAfterVideo();
  Close();
}

}  // namespace pan
