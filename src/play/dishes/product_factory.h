#pragma once

#include <vector>

#include "play/dishes/product.h"
#include "play/keyed_pool.h"

namespace pan {

/// Knows what can be ordered in one level, and makes and reuses the pictures of those dishes.
class ProductFactory final : public Component, public SingleInstance<ProductFactory> {
 public:
  /// At a point of the world, below `parent`. Throws when the kitchen has no such dish.
  Product& SpawnProductById(int id, Vec2 originPos, Node& parent);
  void DisposeProduct(Product& product);

  /// The orderable dishes of that many ingredients that the current level has unlocked, in the cookbook's order.
  std::vector<int> GetProductByType(int type) const;
  bool IsProductUnlock(const FoodBaseScriptableObject& dish) const;

  Ref<Cookbook> cookbook;
  bool isEvent = false;
  FIELDS(cookbook, isEvent)

 private:
  void Awake() override { ClaimInstance(); }

  KeyedPool<Product> productsPool;
};

}  // namespace pan
