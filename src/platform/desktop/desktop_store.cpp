#include "platform/desktop/desktop_store.h"

#include "engine/data/preferences.h"
#include "platform/desktop/answers.h"
#include "platform/desktop/sheets.h"
#include "platform/journal.h"

namespace pan {
namespace {

const IntPref kOrderCount{"desktop_order_count"};

}  // namespace

void DesktopStore::Initialize(const std::vector<StoreProduct>& onSale) {
  for (const StoreProduct& product : onSale) products[product.id] = product;
  initialized = true;
  Journal::Get().Note("store", "Initialize", Value::Map({{"products", static_cast<int>(onSale.size())}}));
}

std::string DesktopStore::LocalizedPrice(const std::string& productId) const {
  Journal::Get().Note("store", "LocalizedPrice", Value::Map({{"productId", productId}}));
  return HasProduct(productId) ? fmt::format("${:.2f}", products.at(productId).price) : "";
}

void DesktopStore::Purchase(const std::string& productId, Done done) {
  const Order order{.orderId = fmt::format("desktop-{}", kOrderCount.Add(1)), .productId = productId};
  purchaseStarted.Emit(order);
  if (!initialized) return Finish(order, PurchaseStatus::StoreUnavailable, done);
  if (paying) return Finish(order, PurchaseStatus::AnotherPurchasePending, done);
  if (!HasProduct(productId)) return Finish(order, PurchaseStatus::ProductUnavailable, done);

  paying = true;
  TakePayment(products.at(productId), [this, order, done](PurchaseStatus status) {
    paying = false;
    Finish(order, status, done);
  });
}

void DesktopStore::TakePayment(const StoreProduct& product, Done done) {
  ShowSheet({.title = Tr("platform_store_title"),
             .icon = "platform/icons:bag",
             .heading = product.titleKey.empty() ? Text(product.id) : Tr(product.titleKey),
             .body = Tr("platform_store_body", LocalizedPrice(product.id)),
             .confirm = Tr("common_confirm"),
             .cancel = Tr("common_cancel")},
            [done](bool confirmed) { done(confirmed ? PurchaseStatus::Completed : PurchaseStatus::UserCancelled); });
}

void DesktopStore::Finish(const Order& order, PurchaseStatus status, Done done) {
  Journal::Get().Note(
      "store", "Purchase",
      Value::Map({{"productId", order.productId}, {"orderId", order.orderId}, {"status", static_cast<int>(status)}}));
  Answers::Later([this, order, status] {
    status == PurchaseStatus::Completed ? purchaseCompleted.Emit(order) : purchaseFailed.Emit(order, status);
  });
  Answers::Post(std::move(done), status);
}

}  // namespace pan
