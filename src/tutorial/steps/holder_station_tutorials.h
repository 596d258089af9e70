/// The lessons of the stations that a tap on their tray fills: the chicken skillets, the crab pots and the pie oven.
#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class ApplePieMachineController;
class CrabMachineLevelController;
class CustomerController;
class HauChickenMachineController;
class IngredientHauChicken;
class IngredientHolder;
class IngredientKingCrabController;
class ServePlateController;
class ToppingIngredient;

/// One dish of a skillet: the order, the tray that fills it, and the skillet that serves it.
class BaseMachineTutController : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickHolderTut() { Press(1); }
  void OnClickMachineTut() { Press(2); }
  HANDLERS(OnClickOrderTut, OnClickHolderTut, OnClickMachineTut)

  /// The order, the tray and the skillet.
  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientHauChicken> ingredientHolderChicken;
  Ref<HauChickenMachineController> machineChicken;
  FIELDS(tutorialPanels, ingredientHolderChicken, machineChicken)

 protected:
  std::vector<TutorialStep> Steps() override;
};

/// The chicken house: one chicken for the first customer, then the oysters of a second, who walks in only once the
/// chicken has been served.
class HauChickenTutController final : public BaseMachineTutController {
 public:
  void OnClickOrderTut_2() { Press(3); }
  void OnClickHolderTut_2() { Press(4); }
  void OnClickMachineTut_2() { Press(5); }
  HANDLERS(OnClickOrderTut_2, OnClickHolderTut_2, OnClickMachineTut_2)

  /// The second customer's order, the second tray and the skillet.
  std::vector<Ref<Node>> tutorialPanels_2;
  Ref<HauChickenMachineController> machineHau;
  Ref<IngredientHauChicken> ingredientHolderHau;
  /// Hidden until the chicken has been served.
  Ref<CustomerController> customerController;
  FIELDS(tutorialPanels_2, machineHau, ingredientHolderHau, customerController)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// One crab: into a pot, onto a platter, the lemon on it, and to the customer.
class KingCrabTutController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickKingCrabHolderTut() { Press(1); }
  void OnClickMachineTut() { Press(2); }
  void OnClickGiaViTut() { Press(3); }
  void OnClickFoodTut() { Press(4); }
  HANDLERS(OnClickOrderTut, OnClickKingCrabHolderTut, OnClickMachineTut, OnClickGiaViTut, OnClickFoodTut)

  /// The order, the tray, the pot, the topping and the platter.
  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientKingCrabController> ingredientHolder;
  Ref<CrabMachineLevelController> machine;
  Ref<ToppingIngredient> ingredientTopping;
  Ref<ServePlateController> servePlate;
  FIELDS(tutorialPanels, ingredientHolder, machine, ingredientTopping, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// One pie: into the oven, onto a plate, its topping if the kitchen has one, and to the customer.
class ApplePieTutController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickHolderTut() { Press(1); }
  void OnClickMachineTut() { Press(2); }
  void OnClickToppingTut() { Press(3); }
  void OnClickIngredientTut() { Press(4); }
  HANDLERS(OnClickOrderTut, OnClickHolderTut, OnClickMachineTut, OnClickToppingTut, OnClickIngredientTut)

  /// The order, the tray, the oven, the topping and the plate.
  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientHolder> ingredientHolder;
  Ref<ApplePieMachineController> machine;
  /// Without one, the topping's step is passed over.
  Ref<ToppingIngredient> ingredientTopping;
  Ref<ServePlateController> servePlate;
  FIELDS(tutorialPanels, ingredientHolder, machine, ingredientTopping, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

}  // namespace pan
