#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace pan {

class Label;

/// Makes the `Button` on its node buy a product:
/// `<PurchaseButton productId="..." priceText="#Price" onPurchaseComplete="OnClickBuy"/>`. Its panel cannot be
/// destroyed while a purchase is under way, so what was paid for is granted even if the panel closes meanwhile.
class PurchaseButton final : public Component {
 public:
  const std::string& ProductId() const { return productId; }
  void SetProductId(std::string id);
  void SetInteractable(bool on);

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

  std::shared_ptr<const void> pending;
  double lastSale = -kTapGap;

  std::string productId;
  /// Optional: shows the store's price.
  Ref<Label> priceText;
  FIELDS(productId, priceText, onPurchaseComplete, onPurchaseFailed)
};

}  // namespace pan
