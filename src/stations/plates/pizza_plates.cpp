/*
 * Collects a raw pizza on a plate and sends it to the first oven that accepts it. Both plates
 * empty themselves only after an oven has taken the pizza, or, on the event plate, after it has
 * been thrown away.
 */
#include "stations/plates/pizza_plates.h"

#include "engine/scene/registry.h"
#include "play/dishes/food.h"
#include "stations/base/level_in_play.h"
#include "stations/trash_bin_controller.h"

namespace pan {
namespace {

PieceView BoundForOvens(PieceView view, const Machines& ovens, float tossWindow) {
  view.output = Output::Station;
  view.feeds = Available(ovens);
  view.tossWindow = tossWindow;
  // Plate reports a tap on a filled plate as serving, but here the tap goes to an oven.
  if (view.tap == TapAction::Serve) view.tap = TapAction::Pass;
  return view;
}

}  // namespace

REGISTER_COMPONENT(PizzaPlateController, Plate);
REGISTER_COMPONENT(PizzaPlate, ServePlateController);

bool PizzaPlateController::StoreCookedFood(int foodId) {
  if (!Plate::StoreCookedFood(foodId)) return false;
  idFood = kPizzaBase;
  return true;
}

bool PizzaPlateController::AddIngredient(int ingredientId) {
  if (!Plate::AddIngredient(ingredientId)) return false;
  // With toppings numbered 20 and 300, the id grows from 17000 to 17020 and then 17320, in
  // whichever order they come. A refused topping must not be added, or the id would no longer
  // match the dish.
  idFood += ingredientId;
  return true;
}

void PizzaPlateController::OnSelect() {
  if (IsEmpty()) return;
  ScalePlate();
  if (!SendToOven()) Vibrate();
}

bool PizzaPlateController::SendToOven() {
  if (IsEmpty() || !StoreInFirst(machine, idFood)) return false;
  activeFood->DisposeFood();
  Clear();
  idFood = 0;
  return true;
}

PieceView PizzaPlateController::Describe() const { return BoundForOvens(Plate::Describe(), machine, 0); }

void PizzaPlate::OnLoaded() {
  ServePlateController::OnLoaded();
  if (!pizzaMachine) throw Error("\"{}\" needs a pizzaMachine", node.name);
}

void PizzaPlate::OnSelect() {
  // Registered before the empty check, so a tap on an empty plate counts too. The oven is still
  // tried first on a second tap, and the pizza is tossed only if it refuses again.
  const bool isDoubleTap = doubleTap.Register();
  if (IsEmpty()) return;
  if (StoreInFirst({pizzaMachine}, activeFood->FoodId())) {
    PlaySfx(foodServeSfx);
  } else if (isDoubleTap) {
    TrashBinController::InScene().TossTrash(activeFood->FoodId());
  } else {
    return;
  }
  activeFood->DisposeFood();
  Clear();
}

PieceView PizzaPlate::Describe() const { return BoundForOvens(Plate::Describe(), {pizzaMachine}, doubleTap.window); }

}  // namespace pan
