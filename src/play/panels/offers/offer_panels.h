/// The popups that offer a continue item as a gift, from the stock, or for a video.
#pragma once

#include <string>

#include "play/panels/level_popup.h"

namespace pan {

class Button;
class Image;
struct ContinueItem;

/// Shows one continue item while the level stands still. Closing it without using the item declines the offer.
class OfferPanel : public LevelPopup {
 public:
  void Init(int id);
  void OnClickClose() { OnHide(); }
  HANDLERS(OnClickClose)

 protected:
  void OnClose() override;
  const ContinueItem& Item() const;
  int Stock() const;
  /// Spends one from the stock, and closes.
  void UseFromStock(bool postData);

  int itemId = 0;

 private:
  Ref<Image> itemIcon;
  Ref<Label> descriptionText;
  Ref<Label> reasonText;
  /// Optional.
  Ref<Label> itemQuantityText;
  FIELDS(itemIcon, descriptionText, reasonText, itemQuantityText)
};

/// The one-time gift. However it is closed, the gift is taken and the offer goes on in a `UseItemPanel`.
class FreeItemPanel final : public OfferPanel {
 public:
  void OnClickClaimFreeItem() { Close(); }
  HANDLERS(OnClickClaimFreeItem)

 private:
  void OnClose() override;
};

class UseItemPanel final : public OfferPanel {
 public:
  void OnClickUseItem();
  HANDLERS(OnClickUseItem)
};

/// The whole effect for an item or its price, beside a smaller one for a video.
class BuyOrWatchAdsItemPanel final : public OfferPanel {
 public:
  void OnClickBuyAndUseItem();
  void UseItem();
  void OnClickWatchAds();
  HANDLERS(OnClickBuyAndUseItem, UseItem, OnClickWatchAds)

 private:
  void OnOpen() override;
  void OnEarnReward();
  void OnCloseAds();

  std::string adsName;
  Ref<Image> itemIconAds;
  Ref<Label> descriptionAdsText;
  Ref<Label> rubyButtonText;
  Ref<Button> videoRewardBtn;
  Ref<Node> buyItemBtn;
  Ref<Node> useItemBtn;
  FIELDS(adsName, itemIconAds, descriptionAdsText, rubyButtonText, videoRewardBtn, buyItemBtn, useItemBtn)

  /// The video's reward has been earned, and waits for the video to close.
  bool isWatchedAds = false;
};

}  // namespace pan
