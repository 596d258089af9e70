/*
 * Carries a finished dish through its life on a plate: popping up, merging with an ingredient,
 * being served or binned, and going back to the factory's pool.
 */
#include "play/dishes/food.h"

#include "core/player/progress_view.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "play/customers/customer_factory.h"
#include "play/dishes/food_factory.h"
#include "stations/trash_bin_controller.h"

namespace pan {

REGISTER_COMPONENT(FoodAnimatorController, Component);
REGISTER_COMPONENT(Food, Component);
REGISTER_COMPONENT(ComonFood, Food);
REGISTER_COMPONENT(Coffee, Food);

void FoodAnimatorController::Play(std::string_view animationState) { node.Require<Animator>().Play(animationState); }

// Hiding resets the clip, so a pooled figure does not come back in the middle of its pop.
void FoodAnimatorController::OnDisable() { Play("Idle"); }

int Food::GetFoodValue(bool isEvent) const { return ProgressView::For(isEvent).GetFoodValue(IngredientIds()); }

void Food::Appear() { node.Require<FoodAnimatorController>().Play("FoodAppear"); }

void Food::DisposeFood() {
  node.SetActive(false);
  FoodFactory::instance->DisposeFood(*this);
}

Ref<Food> ComonFood::MergeFood(int ingredientId) {
  std::vector<int> ids = IngredientIds();
  ids.push_back(ingredientId);
  const int mergedId = FoodFactory::instance->GetMergeFoodId(ids);
  if (mergedId == FoodFactory::kNoFood) return nullptr;
  // The new dish must be spawned before the old one is disposed of: disposal moves this node below
  // the factory, and Parent() would then no longer be the plate.
  const Ref<Food> merged = FoodFactory::instance->SpawnFoodById(mergedId, *node.Parent());
  DisposeFood();
  return merged;
}

bool ComonFood::OnClick() {
  // Registered on every tap, before the outcome is known. A waiting customer still comes first, so
  // a second tap serves a wanted dish and does not bin it.
  const bool isSecondTap = doubleTap.Register();
  if (CustomerFactory::instance->CheckFood(FoodId())) {
    CustomerFactory::instance->ServeFood(*this);
  } else if (isSecondTap && !isToss) {
    TrashBinController::InScene().TossTrash(FoodId());
  } else {
    Appear();
    return false;
  }
  DisposeFood();
  return true;
}

}  // namespace pan
