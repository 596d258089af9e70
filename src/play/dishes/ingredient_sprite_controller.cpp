/*
 * Picks which picture an ingredient shows from the player's upgrade levels, and lets a baked layer
 * swap between its raw and cooked lists. Both lists follow the same index rule, so a swap keeps
 * the upgrade look.
 */
#include "play/dishes/ingredient_sprite_controller.h"

#include <algorithm>

#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(IngredientSpriteController, Component);
REGISTER_COMPONENT(IngredientSpriteController2, IngredientSpriteController);
REGISTER_COMPONENT(IngredientSpritePizzaController, IngredientSpriteController);

namespace {

constexpr Color kBurnedTint = Color::Rgb(0xe35959);

// A zero-based index: level 1 gives 0, level 3 gives 2, and levels outside that range are clamped
// to it.
int UpgradesOf(int ingredientId) {
  return std::clamp(DataController::instance->GetIngredientLevel(ingredientId), 1,
                    IngredientSpriteController::kLevels) -
         1;
}

}  // namespace

const Picture& IngredientSpriteController::LookAmong(const std::vector<Picture>& looks) const {
  if (looks.size() == 1) return looks.front();
  const int own = UpgradesOf(ingredientId);
  // With two ingredients the list holds a block of three for each level of the first, so levels 3
  // and 2 give 3 * 2 + 1 = 7.
  return looks.at(ingredientIdBase == 0 ? own : kLevels * own + UpgradesOf(ingredientIdBase));
}

void IngredientSpriteController::Show(const std::vector<Picture>& looks) {
  node.Require<Image>().picture = LookAmong(looks);
}

void IngredientSpritePizzaController::IsBurned() { node.Require<Image>().color = kBurnedTint; }

void IngredientSpritePizzaController::IsSecondChange() {
  node.Require<Image>().color = {};
  IsCooking();
}

// Takes off the burnt tint and the cooked look, so that a pooled dish comes back raw.
void IngredientSpritePizzaController::OnDisable() {
  // At exit the player's data may have gone first.
  if (DataController::instance) IsSecondChange();
}

}  // namespace pan
