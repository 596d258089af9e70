#pragma once

#include <map>
#include <optional>

#include "platform/store.h"

namespace pan {

/// Sells for no money, through a sheet that says so. Its open orders are kept in the data folder, and a completed order
/// is only reported once that record is on the disk.
class DesktopStore : public Store {
 public:
  void Initialize(const std::vector<StoreProduct>& onSale) override;
  bool IsInitialized() const override { return initialized; }
  bool HasProduct(const std::string& productId) const override { return products.contains(productId); }
  std::string LocalizedPrice(const std::string& productId) const override;
  void Purchase(const std::string& productId, std::string payload, Done done) override;
  void Acknowledge(const std::string& orderId) override;
  std::vector<Order> OpenOrders() const override;

 protected:
  virtual void TakePayment(const StoreProduct& product, Done done);

 private:
  struct Book {
    /// The number of the last order placed, so that no id comes twice.
    int lastOrder = 0;
    std::vector<Order> open;
    FIELDS(lastOrder, open)
  };

  void Finish(const Order& order, PurchaseStatus status, Done done);
  /// Takes back an order whose record the disk refused, and tells the player that nothing was charged.
  void Refuse(const Order& order, Done done);
  Book& Orders() const;
  void WriteOrders();

  bool initialized = false;
  bool paying = false;
  std::map<std::string, StoreProduct> products;
  mutable std::optional<Book> book;
};

}  // namespace pan
