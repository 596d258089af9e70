/// The lessons of a station that a holder feeds: the order, the holder, the station, perhaps a topping, the plate.
#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class CustomerController;
class IngredientHolder;
class Machine;
class ServePlateController;
class ToppingIngredient;

/// One dish, with a topping step when the kitchen sets a topping. Panels: 0 order, 1 holder, 2 station, 3 topping,
/// 4 dish.
class MachineTutorialController : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  virtual void OnClickHolderTut() { Press(1); }
  void OnClickMachineTut() { Press(2); }
  void OnClickIngredientTut() { Press(3); }
  virtual void OnClickFoodTut() { Press(4); }
  HANDLERS(OnClickOrderTut, OnClickHolderTut, OnClickMachineTut, OnClickIngredientTut, OnClickFoodTut)

  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientHolder> ingredientHolder;
  Ref<Machine> machine;
  /// Without one, the topping step and its panel are passed over.
  Ref<ToppingIngredient> ingredientTopping;
  Ref<ServePlateController> servePlate;
  FIELDS(tutorialPanels, ingredientHolder, machine, ingredientTopping, servePlate)

 protected:
  std::vector<TutorialStep> Steps() override;
};

/// The patisserie's: the same first dish, with the holder kept from the player's taps, then a second customer and a
/// dish from the mousse station. Panels of the second part: 0 order, 1 station, 2 dish.
class MachineTutorialRestaurant6 final : public MachineTutorialController {
 public:
  void OnClickOrderTut_2() { Press(5); }
  void OnClickMachineTut_2() { Press(6); }
  void OnClickFoodTut_2() { Press(7); }
  HANDLERS(OnClickOrderTut_2, OnClickMachineTut_2, OnClickFoodTut_2)

  std::vector<Ref<Node>> tutorialPanels_2;
  Ref<Machine> mousseMachine;
  Ref<ServePlateController> mouseServePlate;
  /// Inactive until the first dish has been served.
  Ref<CustomerController> customerController;
  FIELDS(tutorialPanels_2, mousseMachine, mouseServePlate, customerController)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// One dish with no topping step. Panels: 0 order, 1 holder, 2 station, 3 dish.
class PlainDishTutorial : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickHolderTut() { Press(1); }
  void OnClickMachineTut() { Press(2); }
  void OnClickFoodTut() { Press(3); }
  HANDLERS(OnClickOrderTut, OnClickHolderTut, OnClickMachineTut, OnClickFoodTut)

  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientHolder> ingredientHolder;
  Ref<Machine> machine;
  Ref<ServePlateController> servePlate;
  FIELDS(tutorialPanels, ingredientHolder, machine, servePlate)

 protected:
  PlainDishTutorial(double orderWait, double dishWait) : orderWait(orderWait), dishWait(dishWait) {}

 private:
  std::vector<TutorialStep> Steps() override;

  double orderWait;
  double dishWait;
};

/// The hot-dog stand's, whose customer has further to walk.
class MachineTutorialController16 final : public PlainDishTutorial {
 public:
  MachineTutorialController16();

  /// Left unset: this lesson has no topping step.
  Ref<ToppingIngredient> ingredientTopping;
  FIELDS(ingredientTopping)
};

/// The bistro's foie gras.
class FoieGrasMachineTutorialController final : public PlainDishTutorial {
 public:
  FoieGrasMachineTutorialController();
};

}  // namespace pan
