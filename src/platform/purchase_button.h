#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace pan {

class Label;

/// Makes the `Button` on its node buy a product:
/// `<PurchaseButton productId="..." priceText="#Price" onPurchaseComplete="OnClickBuy"/>`. Its seller tells it, with
/// `Describe`, what an order pays; the store keeps that with the order, which is granted from it whatever becomes of
/// the panel. `onPurchaseComplete` is left to show the purchase.
class PurchaseButton final : public Component {
 public:
  const std::string& ProductId() const { return productId; }
  void SetProductId(std::string id);
  void SetInteractable(bool on);
  /// Asked at each tap for the text that the order carries to the store.
  void Describe(std::function<std::string()> payload) { describe = std::move(payload); }

  /// Raised once for each completed purchase, and never for the tap itself.
  Event<> onPurchaseComplete;
  /// Also when the player cancels.
  Event<> onPurchaseFailed;

 private:
  void Awake() override;
  void OnEnable() override { ShowPrice(); }
  void ShowPrice();
  void Buy();

  static constexpr double kTapGap = 0.5;

  std::function<std::string()> describe;
  std::shared_ptr<const void> pending;
  double lastSale = -kTapGap;

  std::string productId;
  /// Optional: shows the store's price.
  Ref<Label> priceText;
  FIELDS(productId, priceText, onPurchaseComplete, onPurchaseFailed)
};

}  // namespace pan
