#pragma once

#include <string>
#include <vector>

#include "core/panels/ui_view.h"
#include "core/time/countdown_tick.h"
#include "engine/scene/template.h"
#include "shop/shop_grant.h"

namespace pan {

class Label;

/// The panel of one stage of the tiered sale: its contents, the store's prices and the time left.
class PackPanelController final : public UIView {
 public:
  PackPanelController() : UIView({.closeDelay = 0.2}) {}

  /// Grants the pack: for the completion of its own purchase, never for the tap.
  void OnClickBuy();
  HANDLERS(OnClickBuy)

  const std::string& PackId() const { return packId; }
  /// What the panel grants: its own fields, which agree with the catalogue's pack.
  PackContents Contents() const {
    return {
        .rubies = rubyAmount, .unlimitedMinutes = unlimitedEnergyTime, .itemIds = itemIds, .itemAmounts = itemAmounts};
  }

 private:
  void OnStart() override;
  void Update() override;
  void ShowCountdown();

  std::string packId = "com.ruvo.game.pallodrin.saletest";
  /// The product whose price shows crossed out; none when empty.
  std::string oldPackId = "com.ruvo.game.pallodrin.packsale";
  int rubyAmount = 0;
  /// In minutes.
  int unlimitedEnergyTime = 0;
  std::vector<int> itemIds;
  std::vector<int> itemAmounts;
  Template itemPropPrefab;
  Ref<Node> countDownImg;
  Ref<Label> rubyAmountText;
  Ref<Label> countDownText;
  Ref<Label> NewPriceText;
  Ref<Label> OldPriceText;
  /// The crossed-out price, shown only with an old product.
  Ref<Node> oldPriceImg;
  /// Optional: the minutes of unlimited energy.
  Ref<Label> unlimitedEnergyText;
  FIELDS(packId, oldPackId, rubyAmount, unlimitedEnergyTime, itemIds, itemAmounts, itemPropPrefab, countDownImg,
         rubyAmountText, countDownText, NewPriceText, OldPriceText, oldPriceImg, unlimitedEnergyText)

  double SecondsLeft() const;

  double packLifeTime = 0;
  float packTimeStamp = 0;
  CountdownTick tick;
  bool isPaid = false;
};

/// A buy button that wears its welcome look, with a countdown, for the first three days after the player's first visit
/// to the main menu, and its normal look from then on.
class PackSaleTimeController final : public Component {
 private:
  void Start() override;
  void Update() override;
  void ShowNormalLook();
  double SecondsLeft() const;

  Ref<Label> countDownText;
  Ref<Node> btnSale;
  Ref<Node> btnNormal;
  Ref<Node> saleTag;
  Ref<Node> timePopup;
  Ref<Node> btnHide;
  double packLifeTime = 259200;
  FIELDS(countDownText, btnSale, btnNormal, saleTag, timePopup, btnHide, packLifeTime)

  float packTimeStamp = 0;
  CountdownTick tick;
  bool canShow = true;
};

}  // namespace pan
