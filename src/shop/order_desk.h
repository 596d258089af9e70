/// Pays the store's completed orders, each once, and closes them with the store once the pay is on the disk. A game
/// killed in between finds the order still open at its next start and pays what is missing: the save and the
/// preferences each record the ids of the orders that they hold, so an order is never paid twice into either.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/keeper.h"
#include "shop/shop_grant.h"

namespace pan {

class Node;
class PurchaseButton;
struct Order;

class OrderDesk final : public Keeper<OrderDesk> {
 public:
  /// A seller's own part of a grant, beyond contents and preferences, such as the piggy bank's pay-out.
  using Step = std::function<void(const OrderGrant& grant)>;
  static void AddStep(const std::string& name, Step step);

  /// Makes the button's orders carry the grant, worked out at each tap.
  static void Sell(PurchaseButton& button, std::function<OrderGrant()> grant);
  /// The same for each purchase button in the seller's node or below it.
  static void Sell(const Node& seller, std::function<OrderGrant()> grant);

  /// Pays an order that the store reports complete, or that it still holds open from an earlier run.
  void Take(const Order& order);

 private:
  struct Writing {
    std::string orderId;
    uint64_t mark = 0;
  };

  void OnTakeCharge() override;
  void Update() override;
  void TakeOpenOrders();
  /// Makes the save's and the preferences' purchase totals agree on what they have paid.
  static void MatchTotals(const std::vector<Order>& open);
  void Pay(const Order& order, const OrderGrant& grant, bool inSave, bool inPreferences);
  Writing Write(std::string orderId);
  static void Close(const std::string& orderId);

  std::vector<Writing> writing;
};

}  // namespace pan
