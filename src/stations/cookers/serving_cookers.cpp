/*
 * Cooks a dish that is handed in and passes it on from the machine itself. ServingCooker keeps a
 * live Food in activeFood: storing a dish starts the cooking, and PassOn() or Discard() empties it
 * again. PizzaMachine keeps just the dish's id and shows it as a level image. The Show() overrides
 * bring the pictures in line with each Moment.
 */
#include "stations/cookers/serving_cookers.h"

#include "core/player/progress_view.h"
#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "play/dishes/ingredient_sprite_controller.h"
#include "stations/base/level_in_play.h"
#include "stations/looks/level_image.h"
#include "stations/trash_bin_controller.h"

namespace pan {
namespace {

void Bake(IngredientSpritePizzaController& topping, Moment moment) {
  if (moment == Moment::Filled) topping.IsCooking();
  if (moment == Moment::Completed) topping.IsCompleted();
  if (moment == Moment::Burned) topping.IsBurned();
  if (moment == Moment::Revived) topping.IsSecondChange();
}

}  // namespace

REGISTER_COMPONENT(ServingCooker, BurningCooker);
REGISTER_COMPONENT(PizzaMachineController, ServingCooker);
REGISTER_COMPONENT(HauChickenMachineController, ServingCooker);
REGISTER_COMPONENT(PizzaMachine, BurningCooker);
REGISTER_COMPONENT(PizzaMachineBase, Machine);

ServingCooker::ServingCooker(const CookerRules& rules, const StationStyle& style) : BurningCooker(rules, style) {
  isPlaying = false;
  isUnlock = false;
}

void ServingCooker::OnLoaded() {
  BurningCooker::OnLoaded();
  RequirePart(foodPos, "FoodPos");
}

bool ServingCooker::StoreCookedFood(int dishId) {
  // Refuses a second dish while one is inside. activeFood must be set before FillIngredent(),
  // which turns down an empty cooker.
  if (activeFood) return false;
  activeFood = SpawnFood(dishId, *foodPos);
  return FillIngredent();
}

bool ServingCooker::FillIngredent() {
  if (!activeFood || !BurningCooker::FillIngredent()) return false;
  isPlaying = true;
  return true;
}

// MergeFood() hands back the dish to keep from now on; on null, the one inside stays in
// activeFood.
bool ServingCooker::AddIngredient(int ingredientId) {
  const Ref<Food> merged = activeFood ? activeFood->MergeFood(ingredientId) : nullptr;
  if (!merged) return false;
  activeFood = merged;
  activeFood->Appear();
  return true;
}

int ServingCooker::DishInside() const { return activeFood ? activeFood->FoodId() : 0; }

bool ServingCooker::PassOn() {
  if (!activeFood || !activeFood->OnClick()) return false;
  activeFood = nullptr;
  PlayServeSound();
  return true;
}

void ServingCooker::Discard() {
  BurningCooker::Discard();
  // activeFood is emptied before DisposeFood() runs, so code reached from there already finds no
  // dish inside.
  if (const Ref<Food> food = std::exchange(activeFood, nullptr)) food->DisposeFood();
}

PieceView ServingCooker::Describe() const {
  PieceView view = BurningCooker::Describe();
  view.foodId = 0;
  view.tossWindow = DoubleTap::kUsualWindow;
  return view;
}

void PizzaMachineController::OnLoaded() {
  ServingCooker::OnLoaded();
  FindPart(machineBody, "Tray");
}

void PizzaMachineController::SetUnlocked(bool unlocked) {
  ServingCooker::SetUnlocked(unlocked);
  if (machineBody) machineBody->SetActive(unlocked);
}

void PizzaMachineController::Show(Moment moment) {
  ServingCooker::Show(moment);
  // Comes before the early return, because the tray must also go when no dish is left.
  if (machineBody) machineBody->SetActive(moment != Moment::Emptied);
  if (!activeFood) return;
  if (moment == Moment::Filled) activeFood->Appear();
  for (const auto& topping : activeFood->node.GetAllInChildren<IngredientSpritePizzaController>()) {
    Bake(*topping, moment);
  }
}

void HauChickenMachineController::OnLoaded() {
  ServingCooker::OnLoaded();
  RequirePart(animationControllerHau, "Hau");
  RequirePart(animationControllerChicken, "Chicken");
}

void HauChickenMachineController::SetUp() {
  ServingCooker::SetUp();
  ShowLevel(*animationControllerHau, Hub().GetIngredientLevel(foodIDHau));
}

void HauChickenMachineController::Show(Moment moment) {
  // An empty fryer reports 0, which matches neither id, so both pictures are hidden.
  animationControllerHau->SetActive(DishInside() == kHau);
  animationControllerChicken->SetActive(DishInside() == kChicken);
  ServingCooker::Show(moment);
  // The contents stand in for the dish while it is raw or burned.
  foodPos->SetActive(state == MachineStates::Completed);
  if (activeFood && moment == Moment::Completed) activeFood->Appear();
}

KitchenNeeds HauChickenMachineController::Needs() const {
  return {.stations = {id}, .ingredients = {foodId, foodIDHau}, .dishes = {foodId, foodIDHau}};
}

bool PizzaMachine::StoreCookedFood(int dishId) {
  // Searching from the back turns the hit into a position counted from 1: the second of three
  // dishes is one step from rbegin, and 3 - 1 gives level 2. A dish listed twice takes its later
  // place.
  const auto listed = std::find(cookableFoodIds.rbegin(), cookableFoodIds.rend(), dishId);
  // Calls the base by name, since this class's own FillIngredent() always refuses.
  if (listed == cookableFoodIds.rend() || !BurningCooker::FillIngredent()) return false;
  activeFoodId = dishId;
  ShowLevel(*contents, static_cast<int>(cookableFoodIds.rend() - listed));
  return true;
}

void PizzaMachine::Show(Moment moment) {
  BurningCooker::Show(moment);
  // Cleared after the base has run, so DishInside() still names the pizza during its Show().
  if (moment == Moment::Emptied) activeFoodId = 0;
}

bool PizzaMachine::PassOn() { return ServeFresh(activeFoodId, *contents); }

void PizzaMachine::Discard() { TrashBinController::InScene().TossTrash(activeFoodId); }

PieceView PizzaMachine::Describe() const {
  PieceView view = BurningCooker::Describe();
  view.foodId = 0;
  view.accepts = cookableFoodIds;
  return view;
}

void PizzaMachineBase::SetUp() {
  // With 2 ovens owned, places 0 and 1 are open and place 2 stays covered.
  const bool isCovered = countMachine >= UnitsOwned(id);
  if (body) body->SetActive(isCovered);
  if (locked) locked->SetActive(isCovered);
  SetTappable(false);
}

}  // namespace pan
