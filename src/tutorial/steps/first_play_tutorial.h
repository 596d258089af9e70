#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class IngredientHolder;
class Machine;
class ServePlateController;
class ToppingIngredient;

/// The very first level: one whole order, from reading it to collecting the pay. The bread station keeps running on
/// the step that takes the bread out, so the bread can burn there: the player then throws it away and toasts again.
class FirstPlayTutorial final : public StepTutorial {
 public:
  void OnClickCharacterPanel() { Press(0); }
  void OnClickOrderTut() { Press(1); }
  void OnClickBreadTut() { Press(2); }
  void OnClickBreadMachineTut() { Press(3); }
  void OnClickJamTut() { Press(4); }
  void OnClickSandwichJameTut() { Press(5); }
  void OnClickCollectTut() { Press(6); }
  HANDLERS(OnClickCharacterPanel, OnClickOrderTut, OnClickBreadTut, OnClickBreadMachineTut, OnClickJamTut,
           OnClickSandwichJameTut, OnClickCollectTut)

  Ref<Node> characterTut;
  Ref<Node> orderTut;
  Ref<Node> breadTut;
  Ref<Node> breadMachineTut;
  Ref<Node> jamTut;
  Ref<Node> sandwichJamTut;
  Ref<Node> focusCooking;
  Ref<Node> collectTut;
  Ref<IngredientHolder> breadHolder;
  Ref<Machine> breadMachine;
  Ref<ToppingIngredient> jamTopping;
  Ref<ServePlateController> servePlate;
  FIELDS(characterTut, orderTut, breadTut, breadMachineTut, jamTut, sandwichJamTut, focusCooking, collectTut,
         breadHolder, breadMachine, jamTopping, servePlate)

 private:
  std::vector<TutorialStep> Steps() override;
  void OnOpen() override;
};

}  // namespace pan
