/// The lessons of the two items that a level offers: the ice cream, which the level hands to a customer who is losing
/// patience, and the pudding, which holds every customer's patience and the clock for a while.
#pragma once

#include "tutorial/steps/step_tutorial.h"

namespace pan {

class CustomerController;
class IceCreamItem;
class PuddingItemController;

/// A customer comes in nearly out of patience; the cook hands over an ice cream, and says that from now on the level
/// does it by itself.
class IceCreamSelectTutorial final : public StepTutorial {
 public:
  void OnClickCharacterTut() { Press(0); }
  void OnClickUseIceCream() { Press(1); }
  void OnClickAutoTut() { Press(2); }
  HANDLERS(OnClickCharacterTut, OnClickUseIceCream, OnClickAutoTut)

  Ref<Node> characterTutPanel;
  Ref<Node> iceCreamTutPanel;
  Ref<Node> AutoTutPanel;
  Ref<IceCreamItem> iceCreamItem;
  /// The one who gets the ice cream.
  Ref<CustomerController> customer;
  FIELDS(characterTutPanel, iceCreamTutPanel, AutoTutPanel, iceCreamItem, customer)

 private:
  std::vector<TutorialStep> Steps() override;
};

/// One panel over the pudding button. Its tap starts the level first, so that the pudding works from the level's very
/// start.
class PuddingTutorialController final : public StepTutorial {
 public:
  void OnClickUsePudding() { Press(0); }
  HANDLERS(OnClickUsePudding)

  Ref<Node> puddingTutorialPanel;
  Ref<PuddingItemController> puddingItem;
  Ref<IceCreamItem> iceCreamItem;
  FIELDS(puddingTutorialPanel, puddingItem, iceCreamItem)

 private:
  std::vector<TutorialStep> Steps() override;
  /// The step's own tap has started the level; the buy panel, if no pudding was owned, keeps the game frozen.
  void OnFinishTut() override;
};

}  // namespace pan
