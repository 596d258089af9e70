/// The lessons of a dish built on a bun: the order, the bun, the meat's holder, its grill, the plate.
#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class BunMachine;
class CustomerController;
class IngredientHolder;
class Machine;
class ServePlateController;

/// The burger grill's: a bun, then a steak on it.
class BurgerTutorialController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickBunTut() { Press(1); }
  void OnClickSteakTut() { Press(2); }
  void OnClickSteakMachineTut() { Press(3); }
  void OnClickBurgerTut() { Press(4); }
  HANDLERS(OnClickOrderTut, OnClickBunTut, OnClickSteakTut, OnClickSteakMachineTut, OnClickBurgerTut)

  Ref<Node> orderTut;
  Ref<Node> bunTut;
  Ref<Node> steakTut;
  Ref<Node> steakmachineTut;
  Ref<Node> burgerTut;
  Ref<BunMachine> bunMachine;
  Ref<IngredientHolder> steakHolder;
  Ref<Machine> steakMachine;
  Ref<ServePlateController> servePlate;
  FIELDS(orderTut, bunTut, steakTut, steakmachineTut, burgerTut, bunMachine, steakHolder, steakMachine, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// The kebab house's: grilled pork in a pita, then a second customer and the matcha, which its churn plates by
/// itself. Panels of the first part: 0 order, 1 bun, 2 holder, 3 grill, 4 dish; of the second: 0 order, 1 station,
/// 2 dish.
class MachineTutorialRestaurant10 final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickBunTut() { Press(1); }
  void OnClickGrillPorkHolderTut() { Press(2); }
  void OnClickGrillPorkMachineTut() { Press(3); }
  void OnGrillPorkFoodTut() { Press(4); }
  void OnClickOrderMatchaTut() { Press(5); }
  void OnClickMachineTut() { Press(6); }
  void OnClickMatchaFoodTut() { Press(7); }
  HANDLERS(OnClickOrderTut, OnClickBunTut, OnClickGrillPorkHolderTut, OnClickGrillPorkMachineTut, OnGrillPorkFoodTut,
           OnClickOrderMatchaTut, OnClickMachineTut, OnClickMatchaFoodTut)

  std::vector<Ref<Node>> grillPorkTutPanel;
  std::vector<Ref<Node>> matchaTutPanel;
  Ref<Machine> grillPorkMachine;
  Ref<Machine> matchaMachine;
  Ref<BunMachine> bunMachine;
  Ref<IngredientHolder> GrillporkHolder;
  Ref<ServePlateController> kebabServePlate;
  Ref<ServePlateController> matchaServePlate;
  /// Inactive until the first dish has been served.
  Ref<CustomerController> customerController;
  FIELDS(grillPorkTutPanel, matchaTutPanel, grillPorkMachine, matchaMachine, bunMachine, GrillporkHolder,
         kebabServePlate, matchaServePlate, customerController)

 private:
  std::vector<TutorialStep> Steps() override;
};

}  // namespace pan
