#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class ServePlateController;

/// Three dishes stand ready; the player serves them one right after the other and so makes a combo of three. The
/// combo bar of the lesson's kitchen keeps its count until then, however long the player takes.
class ComboTutorialController final : public StepTutorial {
 public:
  void OnClickCharacterTut() { Press(0); }
  void OnClickCoffeCup() { Press(1); }
  void OnClickBread() { Press(2); }
  void OnClickBreadJam() { Press(3); }
  void OnClickComboTut() { Press(4); }
  HANDLERS(OnClickCharacterTut, OnClickCoffeCup, OnClickBread, OnClickBreadJam, OnClickComboTut)

  Ref<Node> characterTutorial;
  Ref<Node> coffeTutorial;
  Ref<Node> breadTutorial;
  Ref<Node> jamTutorial;
  Ref<Node> comboTutorial;
  Ref<ServePlateController> breadPlate;
  Ref<ServePlateController> jamPlate;
  Ref<ServePlateController> TeaPlate;
  FIELDS(characterTutorial, coffeTutorial, breadTutorial, jamTutorial, comboTutorial, breadPlate, jamPlate, TeaPlate)

 private:
  std::vector<TutorialStep> Steps() override;
};

}  // namespace pan
