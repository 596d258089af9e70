#pragma once

#include <map>

#include "platform/store.h"

namespace pan {

/// Sells for no money, through a sheet that says so.
class DesktopStore : public Store {
 public:
  void Initialize(const std::vector<StoreProduct>& onSale) override;
  bool IsInitialized() const override { return initialized; }
  bool HasProduct(const std::string& productId) const override { return products.contains(productId); }
  std::string LocalizedPrice(const std::string& productId) const override;
  void Purchase(const std::string& productId, Done done) override;

 protected:
  virtual void TakePayment(const StoreProduct& product, Done done);

 private:
  void Finish(const Order& order, PurchaseStatus status, Done done);

  bool initialized = false;
  bool paying = false;
  std::map<std::string, StoreProduct> products;
};

}  // namespace pan
