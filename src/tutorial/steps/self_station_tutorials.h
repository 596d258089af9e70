/// The lessons of a station that puts its dish on its plate by itself: the order, the start, the plate.
#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class IceCreamMachine;
class IngredientHolder;
class Machine;
class ServePlateController;

/// The skewer grill, which a holder starts.
class YakitoriTutorialController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickHolderTut() { Press(1); }
  void OnClickFoodTut() { Press(2); }
  HANDLERS(OnClickOrderTut, OnClickHolderTut, OnClickFoodTut)

  /// The station whose cooking the dish waits for.
  int machineId = 0;
  Ref<Node> orderTutPanel;
  Ref<Node> IngredientHolderTutPanel;
  Ref<Node> FoodTutPanel;
  Ref<IngredientHolder> ingredientHolder;
  Ref<ServePlateController> servePlate;
  FIELDS(machineId, orderTutPanel, IngredientHolderTutPanel, FoodTutPanel, ingredientHolder, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// The orange press, which a tap starts.
class OrangeMachineTutorial final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickMachineTut() { Press(1); }
  void OnClickFoodTut() { Press(2); }
  HANDLERS(OnClickOrderTut, OnClickMachineTut, OnClickFoodTut)

  Ref<Node> orderTutPanel;
  Ref<Node> MachineTutPanel;
  Ref<Node> FoodTutPanel;
  Ref<pan::Machine> Machine;
  Ref<ServePlateController> servePlate;
  FIELDS(orderTutPanel, MachineTutPanel, FoodTutPanel, Machine, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// The soft-serve freezer, which a tap starts.
class IceCreamTutorialController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnClickIceCreamMachineTut() { Press(1); }
  void OnClickIceCreamTut() { Press(2); }
  HANDLERS(OnClickOrderTut, OnClickIceCreamMachineTut, OnClickIceCreamTut)

  Ref<Node> orderTut;
  Ref<Node> iceCreamMachineTut;
  Ref<Node> iceCreamTut;
  Ref<IceCreamMachine> iceCreamMachine;
  Ref<ServePlateController> servePlate;
  FIELDS(orderTut, iceCreamMachineTut, iceCreamTut, iceCreamMachine, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

}  // namespace pan
