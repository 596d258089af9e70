#include "platform/purchase_button.h"

#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "platform/store.h"

namespace pan {

REGISTER_COMPONENT(PurchaseButton, Component);

void PurchaseButton::Awake() {
  node.Require<Button>().onClick.Connect(*this, [this] { Buy(); });
}

void PurchaseButton::SetProductId(std::string id) {
  productId = std::move(id);
  ShowPrice();
}

void PurchaseButton::SetInteractable(bool on) { node.Require<Button>().SetInteractable(on); }

void PurchaseButton::ShowPrice() {
  if (priceText && Store::Get().HasProduct(productId)) priceText->SetText(Store::Get().LocalizedPrice(productId));
}

void PurchaseButton::Buy() {
  // A second tap of a double tap would buy the pack again as soon as the first order is through.
  const double now = Time::Now(Clock::Real);
  if (pending || now - lastSale < kTapGap) return;
  // Without its seller's word the order would be paid for and grant nothing.
  if (!describe) return Log::Error("{} sells {} without saying what it pays", node.Path(), productId);
  pending = Lifecycle::Get().Hold(node);
  Store::Get().Purchase(productId, describe(), [self = Ref(this)](PurchaseStatus status) {
    self->pending.reset();
    if (status == PurchaseStatus::Completed) self->lastSale = Time::Now(Clock::Real);
    (status == PurchaseStatus::Completed ? self->onPurchaseComplete : self->onPurchaseFailed).Emit();
  });
}

}  // namespace pan
