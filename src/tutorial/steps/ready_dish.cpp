#include "tutorial/steps/ready_dish.h"

#include "engine/scene/registry.h"
#include "stations/plates/plate.h"

namespace pan {

REGISTER_COMPONENT(ReadyDish, Component);

namespace {

/// The kitchen shows its plates a moment into the level; a dish is put on one that is there.
constexpr double kPlatesShown = 0.2;

}  // namespace

void ReadyDish::Start() {
  if (!plate) throw Error("{} has no plate", node.name);
  if (ingredientIds.empty()) throw Error("{} has no dish", node.name);
  After(kPlatesShown, [this] {
    plate->StoreCookedFood(ingredientIds.front());
    for (size_t i = 1; i < ingredientIds.size(); ++i) plate->AddIngredient(ingredientIds[i]);
  });
}

}  // namespace pan
