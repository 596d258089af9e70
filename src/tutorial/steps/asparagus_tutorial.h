#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class IngredientHolder;
class Machine;
class ServePlateController;
class ToppingIngredient;

/// The country kitchen's: one order of two dishes. The asparagus is started first and cooks while the stew is made,
/// then each dish is served from its plate. Panels: 0 order, 1 asparagus station, 2 holder, 3 stew station,
/// 4 topping, 5 asparagus plate, 6 dish plate.
class AsparagusMachineTutorialController final : public StepTutorial {
 public:
  void OnClickOrderTut() { Press(0); }
  void OnclickAsparagusMachine() { Press(1); }
  void OnClickHolderTut() { Press(2); }
  void OnClickChickenMachineTut() { Press(3); }
  void OnClickIngredientTut() { Press(4); }
  void OnClickAsparagusFood() { Press(5); }
  void OnClickFoodTut() { Press(6); }
  HANDLERS(OnClickOrderTut, OnclickAsparagusMachine, OnClickHolderTut, OnClickChickenMachineTut, OnClickIngredientTut,
           OnClickAsparagusFood, OnClickFoodTut)

  std::vector<Ref<Node>> tutorialPanels;
  Ref<IngredientHolder> ingredientHolder;
  /// The station that the holder feeds.
  Ref<Machine> machine;
  Ref<Machine> asparagusMachine;
  Ref<ToppingIngredient> ingredientTopping;
  Ref<ServePlateController> FoodservePlate;
  Ref<ServePlateController> asparagusServePlate;
  FIELDS(tutorialPanels, ingredientHolder, machine, asparagusMachine, ingredientTopping, FoodservePlate,
         asparagusServePlate)

  /// The game time at which the asparagus station was started.
  double startTime = 0;

 private:
  std::vector<TutorialStep> Steps() override;
  /// Until a moment after the asparagus is done, or as long again as it has been done.
  double AsparagusWait() const;
};

}  // namespace pan
