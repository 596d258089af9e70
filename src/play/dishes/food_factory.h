#pragma once

#include <vector>

#include "play/dishes/food.h"
#include "play/keyed_pool.h"

namespace pan {

/// Makes and reuses the foods of one level.
class FoodFactory final : public Component, public SingleInstance<FoodFactory> {
 public:
  static constexpr int kNoFood = -1;

  /// A food at the origin of `parent`; empty when the kitchen has no such dish.
  Ref<Food> SpawnFoodById(int id, Node& parent);
  void DisposeFood(Food& food);

  /// The dish that is made of these ingredients, or `kNoFood`.
  int GetMergeFoodId(const std::vector<int>& ids) const;

  Ref<Cookbook> cookbook;
  FIELDS(cookbook)

 private:
  void Awake() override { ClaimInstance(); }
  Food& Make(const Dish& dish);

  KeyedPool<Food> foodsPool;
};

}  // namespace pan
