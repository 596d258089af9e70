/*
 * Turns a kitchen's layer list into node trees that picture its dishes, and checks the recipes at
 * load. OnLoaded derives every dish id first, since Find, and through it both factories, looks
 * dishes up by that id. MakeFigure then copies the template, adds each layer that applies to the
 * dish, and for a bubble shrinks and centres the stack by the joint box of its layers.
 */
#include "play/dishes/cookbook.h"

#include <algorithm>
#include <numeric>

#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "play/customers/order_factory.h"
#include "play/dishes/ingredient_sprite_controller.h"

namespace pan {

REGISTER_COMPONENT(Cookbook, Component);

namespace {

constexpr int kLevels = IngredientSpriteController::kLevels;

/// The pictures that one name of a layer stands for, in the order of `IngredientSpriteController::sprites`.
std::vector<Picture> LooksOf(const DishLayer& layer, const std::string& name) {
  // An exact picture name wins over the numbered looks, and the single entry then serves for every
  // upgrade level.
  if (Picture::Exists(name)) return {Picture(name)};
  std::vector<Picture> looks;
  for (int level = 1; level <= kLevels; ++level) {
    if (layer.ingredientIdBase == 0) {
      looks.emplace_back(fmt::format("{}-{}", name, level));
      continue;
    }
    // The first ingredient's level is the outer loop and the base's the inner one, which LookAmong
    // relies on when it computes an index: "jam-2-3" lands at 3 * 1 + 2 = 5.
    for (int base = 1; base <= kLevels; ++base) looks.emplace_back(fmt::format("{}-{}-{}", name, level, base));
  }
  return looks;
}

/// Returns the box that the layer takes up in its stack.
Rect AddLayer(const DishLayer& layer, Cookbook::Look look, Node& stack) {
  Node& node = stack.AddChild(std::to_string(layer.ingredientId));
  node.SetPosition(layer.offset);
  node.Add<Image>();

  const bool bakes = !layer.cooked.empty();
  const bool isRaw = bakes && look == Cookbook::Look::AsPlated;
  // Raw comes first, so a baked layer with two ingredients still gets the controller that can
  // switch to cooked. Its nine looks work there too, because LookAmong goes by ingredientIdBase
  // and not by the class.
  IngredientSpriteController& sprite = isRaw                         ? node.Add<IngredientSpritePizzaController>()
                                       : layer.ingredientIdBase != 0 ? node.Add<IngredientSpriteController2>()
                                                                     : node.Add<IngredientSpriteController>();
  sprite.ingredientId = layer.ingredientId;
  sprite.ingredientIdBase = layer.ingredientIdBase;
  sprite.sprites = LooksOf(layer, bakes && !isRaw ? layer.cooked : layer.picture);
  if (isRaw) node.Require<IngredientSpritePizzaController>().spriCooked = LooksOf(layer, layer.cooked);

  // Measured with the look for the player's present upgrades, so the levels must be available by
  // now unless the layer has a single look.
  const Rect box = sprite.LookAmong(sprite.sprites).Box();
  return {box.min + layer.offset, box.max + layer.offset};
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

bool FoodBaseScriptableObject::Has(int ingredientId) const {
  return std::ranges::find(ingredientIds, ingredientId) != ingredientIds.end();
}

bool DishLayer::AppearsIn(const FoodBaseScriptableObject& dish) const {
  const auto has = [&dish](int id) { return dish.Has(id); };
  // An empty `with` or `without` sets no limit, since all_of and none_of are both true for an
  // empty list.
  return has(ingredientId) && std::ranges::all_of(with, has) && std::ranges::none_of(without, has);
}

const Dish* Cookbook::Find(int foodId) const {
  const auto found = std::ranges::find(dishes, foodId, &Dish::foodId);
  // The pointer leads into `dishes`, so it holds as long as that vector is not changed.
  return found == dishes.end() ? nullptr : &*found;
}

Node& Cookbook::MakeFigure(const Dish& dish, Look look, Node& parent) const {
  std::unique_ptr<Node> made = figure.Copy();
  made->name = fmt::format("{}{}", look == Look::AsPlated ? "Food" : "Product", dish.foodId);
  made->SetActive(false);

  Node& stack = made->At("Stack");
  std::optional<Rect> bounds;
  for (const DishLayer& layer : layers) {
    if (!layer.AppearsIn(dish)) continue;
    const Rect box = AddLayer(layer, look, stack);
    // The first box is joined with itself. Starting from an empty box at the origin would stretch
    // the bounds to include that point.
    bounds = Union(bounds.value_or(box), box);
  }
  if (look == Look::AsOrdered && bounds) {
    // The tighter side decides, and the 1 keeps small dishes from being enlarged. With 124 by 104
    // of room, a stack of 248 by 104 gives min(0.5, 1, 1) = 0.5.
    const float fit = std::min({orderSize.x / bounds->Size().x, orderSize.y / bounds->Size().y, 1.f});
    stack.SetScale(Vec2::All(fit));
    // Scaling works from the stack's origin, so the centre has moved by the same factor: a centre
    // at (20, 10) with a fit of 0.5 needs the position (-10, -5).
    stack.SetPosition(-bounds->Centre() * fit);
  }
  return parent.AddChild(std::move(made));
}

void Cookbook::OnLoaded() {
  for (const DishLayer& layer : layers) {
    LooksOf(layer, layer.picture);
    if (!layer.cooked.empty()) LooksOf(layer, layer.cooked);
  }
  for (Dish& dish : dishes) {
    dish.foodId = std::reduce(dish.ingredientIds.begin(), dish.ingredientIds.end());
    // Runs while later dishes still have the id 0, so of two recipes with the same sum the second
    // one is reported: Find returns the first, whose address differs.
    CheckRecipe(dish);
  }
}

void Cookbook::CheckRecipe(const Dish& dish) const {
  if (dish.Type() < 1 || dish.Type() > kDishTypes) {
    throw Error("the dish {} needs 1 to {} ingredients", dish.foodId, kDishTypes);
  }
  if (Find(dish.foodId) != &dish) throw Error("the ingredients of two dishes add up to {}", dish.foodId);
  if (std::ranges::none_of(layers, [&dish](const DishLayer& layer) { return layer.AppearsIn(dish); })) {
    throw Error("no layer shows the dish {}", dish.foodId);
  }
}

}  // namespace pan
