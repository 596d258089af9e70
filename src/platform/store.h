#pragma once

#include <functional>
#include <string>
#include <vector>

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
};

/// The in-app store. Screens sell through a `PurchaseButton` rather than by calling `Purchase`.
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
  virtual void Purchase(const std::string& productId, Done done) = 0;

  Signal<const Order&> purchaseStarted;
  Signal<const Order&> purchaseCompleted;
  Signal<const Order&, PurchaseStatus> purchaseFailed;
};

}  // namespace pan
