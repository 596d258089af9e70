/*
 * Supplies foods from a pool keyed by dish id, building a figure when the pool asks for one. A
 * spawned food gets its state reset and a new parent, and a disposed one waits below the factory's
 * own node.
 */
#include "play/dishes/food_factory.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(FoodFactory, Component);

namespace {

/// More of one dish than a kitchen has places for.
constexpr int kFoodsPerDish = 8;

}  // namespace

Ref<Food> FoodFactory::SpawnFoodById(int id, Node& parent) {
  const Dish* dish = cookbook->Find(id);
  if (!dish) return nullptr;
  Food& food = foodsPool.Take(id, kFoodsPerDish, [&]() -> Food& { return Make(*dish); });
  // A reused food would otherwise count a tap from its previous life towards a double tap.
  food.doubleTap.clickTimeStamp.reset();
  food.node.SetParent(parent);
  food.node.SetPosition({});
  food.node.SetScale(Vec2::All(1));
  food.node.SetActive(true);
  return food;
}

void FoodFactory::DisposeFood(Food& food) {
  Tween::Kill(food.node);
  food.node.SetParent(node);
  foodsPool.Put(food.FoodId(), food);
}

int FoodFactory::GetMergeFoodId(const std::vector<int>& ids) const {
  const Dish* dish = cookbook->Find(std::reduce(ids.begin(), ids.end()));
  // The sum only finds a candidate. Ids 1 and 4 would also hit a dish made of 2 and 3, and this
  // check turns them down.
  const bool matches = dish && std::ranges::all_of(ids, [dish](int id) { return dish->Has(id); });
  return matches ? dish->foodId : kNoFood;
}

Food& FoodFactory::Make(const Dish& dish) {
  Node& figure = cookbook->MakeFigure(dish, Cookbook::Look::AsPlated, node);
  if (dish.kind == FoodKind::Coffee) {
    figure.Add<Coffee>();
  } else {
    figure.Add<ComonFood>().isToss = dish.isToss;
  }
  Food& food = figure.Require<Food>();
  // Copies just the recipe part of the dish, which is why `isToss` is handed over separately
  // above.
  food.foodBase = dish;
  return food;
}

}  // namespace pan
