/*
 * Decides which dishes the current level may ask for, and lends out their bubble pictures from a
 * pool keyed by dish id. Disposal has to use the same key as spawning, which `foodBase` preserves
 * on each product.
 */
#include "play/dishes/product_factory.h"

#include <algorithm>

#include "core/player/level_data_controller.h"
#include "core/player/progress_view.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(ProductFactory, Component);

namespace {

/// Enough for four full bubbles of one dish, and a few on their way there.
constexpr int kProductsPerDish = 15;

}  // namespace

Product& ProductFactory::SpawnProductById(int id, Vec2 originPos, Node& parent) {
  const Dish* dish = cookbook->Find(id);
  if (!dish) throw Error("this kitchen has no dish {}", id);
  Product& product = productsPool.Take(id, kProductsPerDish, [&]() -> Product& {
    Product& made = cookbook->MakeFigure(*dish, Cookbook::Look::AsOrdered, node).Add<Product>();
    made.foodBase = *dish;
    return made;
  });
  // New and reused products both pass through Init, which places and shows them; a new figure is
  // hidden and below the factory until then.
  product.Init(originPos, parent);
  return product;
}

void ProductFactory::DisposeProduct(Product& product) {
  product.node.SetParent(node);
  productsPool.Put(product.FoodId(), product);
}

std::vector<int> ProductFactory::GetProductByType(int type) const {
  std::vector<int> ids;
  for (const Dish& dish : cookbook->dishes) {
    // Half-made dishes are left out here, though they can still be spawned by id. The list is
    // empty when nothing of that type is unlocked.
    if (dish.orderable && dish.Type() == type && IsProductUnlock(dish)) ids.push_back(dish.foodId);
  }
  return ids;
}

bool ProductFactory::IsProductUnlock(const FoodBaseScriptableObject& dish) const {
  const int level = LevelDataController::instance->currentLevel->id;
  // One locked ingredient is enough to rule the whole dish out.
  return std::ranges::all_of(dish.ingredientIds,
                             [&](int id) { return ProgressView::For(isEvent).IsIngredientUnlocked(id, level); });
}

}  // namespace pan
