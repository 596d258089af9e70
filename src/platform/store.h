#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/service.h"
#include "engine/base/signal.h"

namespace pan {

/// Something that the game sells.
struct StoreProduct {
  std::string id;
  /// The text key of its name.
  std::string titleKey;
  /// In US dollars.
  float price = 0;
};

/// The numbers are reported to analytics.
enum class PurchaseStatus {
  StoreUnavailable = 0,
  AnotherPurchasePending = 1,
  ProductUnavailable = 2,
  UserCancelled = 4,
  PaymentDeclined = 5,
  Completed = 8,
};

struct Order {
  std::string orderId;
  std::string productId;
  /// What the seller attached when it placed the order. The store keeps it with the order, so that an order delivered
  /// again in a later run is paid as it was sold.
  std::string payload;

  FIELDS(orderId, productId, payload)
};

/// The in-app store. Screens sell through a `PurchaseButton` rather than by calling `Purchase`. A completed order stays
/// open until the game acknowledges it, which it does once what the order paid for is safely on the disk; an order
/// that is still open when the game starts again is handed to it again by `OpenOrders`.
class Store : public Service<Store> {
 public:
  using Done = std::function<void(PurchaseStatus)>;

  virtual ~Store() = default;

  /// Tells the store what is on sale. A later call adds to the list, replacing products of the same id.
  virtual void Initialize(const std::vector<StoreProduct>& products) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool HasProduct(const std::string& productId) const = 0;
  /// Empty for a product that the store does not know.
  virtual std::string LocalizedPrice(const std::string& productId) const = 0;

  /// `done` runs exactly once, after the signal that tells the outcome.
  virtual void Purchase(const std::string& productId, std::string payload, Done done) = 0;
  /// Closes a completed order. An id that is not open is ignored.
  virtual void Acknowledge(const std::string& orderId) = 0;
  /// The completed orders not yet acknowledged, from this run and earlier ones, oldest first.
  virtual std::vector<Order> OpenOrders() const = 0;

  Signal<const Order&> purchaseStarted;
  Signal<const Order&> purchaseCompleted;
  Signal<const Order&, PurchaseStatus> purchaseFailed;
};

}  // namespace pan
