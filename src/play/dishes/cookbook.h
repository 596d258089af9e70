/// What a kitchen can make and how it looks (see docs/kitchens.md).
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

/// A recipe. The dish's id is the sum of its ingredients' ids, and the first ingredient is its base.
struct FoodBaseScriptableObject {
  int foodId = 0;
  std::vector<int> ingredientIds;

  bool Has(int ingredientId) const;
  /// The digit that asks for this dish in a wave.
  int Type() const { return static_cast<int>(ingredientIds.size()); }
};

enum class FoodKind { ComonFood, Coffee };
ENUM_NAMES(FoodKind, ComonFood, Coffee);

/// One line of a kitchen's cookbook, from which both its foods and its products are made.
struct Dish : FoodBaseScriptableObject {
  /// False for a half-made dish, which stands on plates but is never asked for.
  bool orderable = true;
  /// True for a dish that can *not* be thrown away.
  bool isToss = false;
  FoodKind kind = FoodKind::ComonFood;

  FIELDS(ingredientIds, orderable, isToss, kind)
};

/// A picture that appears in every dish with a certain ingredient. Later layers cover earlier ones.
struct DishLayer {
  int ingredientId = 0;
  /// "cafe/food:jam" stands for the looks "jam-1" to "jam-3" of the ingredient's upgrade levels, unless a picture has
  /// exactly that name.
  std::string picture;
  /// When set, there are nine looks, "jam-1-1" to "jam-3-3", whose second number is this ingredient's level.
  int ingredientIdBase = 0;
  /// The looks after baking, for a dish that is put together raw. Customers order these.
  std::string cooked;
  /// Limit the layer to dishes that have all of `with` and none of `without`.
  std::vector<int> with;
  std::vector<int> without;
  Vec2 offset;

  bool AppearsIn(const FoodBaseScriptableObject& dish) const;

  FIELDS(ingredientId, picture, ingredientIdBase, cooked, with, without, offset)
};

/// The dishes of a kitchen, and the layers from which their pictures are stacked.
class Cookbook final : public Component {
 public:
  /// Null when there is no such dish.
  const Dish* Find(int foodId) const;

  enum class Look { AsPlated, AsOrdered };
  /// Makes a hidden node below `parent` that shows the dish. One as ordered is centred and sized to fit a bubble.
  Node& MakeFigure(const Dish& dish, Look look, Node& parent) const;

  std::vector<DishLayer> layers;
  std::vector<Dish> dishes;
  /// Has the dish animations, and a child "Stack" for the layers.
  Template figure;
  /// The room for one dish in a bubble.
  Vec2 orderSize{124, 104};

  FIELDS(layers, dishes, figure, orderSize)

 private:
  void OnLoaded() override;
  void CheckRecipe(const Dish& dish) const;
};

}  // namespace pan
