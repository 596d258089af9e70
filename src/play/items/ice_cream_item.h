#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class CustomerController;
class Label;

/// The ice-cream counter of a level. It has no button: a customer whose patience falls below half asks for one.
class IceCreamItem final : public Component, public SingleInstance<IceCreamItem> {
 public:
  /// Spends one to refill that customer's patience, if the player has one. Returns whether it did.
  bool CanUseIceCreamToCustomer(CustomerController& customer);

  /// On its badge.
  Ref<Label> itemQuantity;
  Template iceCreamProp;
  Sound useAudio;
  /// None is used until the tutorial clears this.
  bool isTut = false;
  FIELDS(itemQuantity, iceCreamProp, useAudio, isTut)

 private:
  void Awake() override { ClaimInstance(); }
  void Start() override;
  Routine DoIceCreamEffect(Ref<CustomerController> customer);
  void ShowQuantity();
};

}  // namespace pan
