#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace pan {

/// Makes the image on its node show the look of an ingredient's upgrade level. With `ingredientIdBase` the look
/// depends on two ingredients, and `sprites` holds three for each level of the first.
class IngredientSpriteController : public Component {
 public:
  static constexpr int kLevels = 3;

  /// The entry of a list like `sprites` that fits the player's upgrades.
  const Picture& LookAmong(const std::vector<Picture>& looks) const;

  int ingredientId = 1100;
  int ingredientIdBase = 0;
  std::vector<Picture> sprites;
  FIELDS(ingredientId, ingredientIdBase, sprites)

 protected:
  void Awake() override { Show(sprites); }
  void Show(const std::vector<Picture>& looks);
};

class IngredientSpriteController2 final : public IngredientSpriteController {
 public:
  IngredientSpriteController2() { ingredientIdBase = ingredientId; }
};

/// A layer of a dish that is put together raw and changes its look in the oven.
class IngredientSpritePizzaController final : public IngredientSpriteController {
 public:
  void IsCooking() { Show(sprites); }
  void IsCompleted() { Show(spriCooked); }
  void IsBurned();
  void IsSecondChange();

  std::vector<Picture> spriCooked;
  FIELDS(spriCooked)

 private:
  void OnDisable() override;
};

}  // namespace pan
