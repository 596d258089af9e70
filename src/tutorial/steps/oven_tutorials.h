/// The lessons of the stations that a plain tap on a tray does not fill: the pizza line, and the cheesecake oven that
/// plates its own cakes.
#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class CheeseMachineController;
class IngredientHolder;
class IngredientsPizzaHolder;
class PizzaMachineController;
class PizzaPlateController;
class ServePlateController;
class ToppingIngredientPizza;

/// One pizza, from the topping to the oven: the dough tray puts a base on the first board as the topping goes on, the
/// board goes to the oven, and the baked pizza to the customer.
class PizzaMachineTutorialController final : public StepTutorial {
 public:
  /// The pizzeria's oven, whose baking time every pizza wait reads.
  static constexpr int kPizzaOvenId = 1700;

  void OnClickOrderTut() { Press(0); }
  void OnClickToppingTut() { Press(1); }
  void OnClickHolderTut() { Press(2); }
  void OnClickMachineTut() { Press(3); }
  HANDLERS(OnClickOrderTut, OnClickToppingTut, OnClickHolderTut, OnClickMachineTut)

  /// The order, the topping, the board and the oven.
  std::vector<Ref<Node>> tutorialPanels;
  Ref<ToppingIngredientPizza> ingredientTopping;
  Ref<PizzaMachineController> pizzaMachine;
  Ref<PizzaPlateController> pizzaPlate;
  Ref<IngredientsPizzaHolder> pizzaHolder;
  FIELDS(tutorialPanels, ingredientTopping, pizzaMachine, pizzaPlate, pizzaHolder)

  /// The game seconds from the board's tap to the oven's panel.
  double BakingWait() const;

 private:
  std::vector<TutorialStep> Steps() override;
};

/// One cheesecake: the cream cheese goes in, and the oven sets the cake on its stand by itself.
class CheeseCakeTutController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickHolderTut() { Press(1); }
  void OnClickFoodTut() { Press(2); }
  HANDLERS(OnClickOrderTut, OnClickHolderTut, OnClickFoodTut)

  /// The order, the tray and the stand.
  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientHolder> ingredientHolder;
  Ref<CheeseMachineController> machine;
  Ref<ServePlateController> servePlate;
  FIELDS(tutorialPanels, ingredientHolder, machine, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

}  // namespace pan
