/// The two small panels that open over the truck's own.
#pragma once

#include "core/panels/ui_view.h"

namespace pan {

class Label;

/// Shows off the truck for a few seconds after an upgrade.
class IceCreamCarController final : public UIView {
 public:
  void Init(int iceCreamLevel);

 private:
  Ref<Animator> EffectCar;
  Ref<Animator> EffectHuman;
  Ref<Label> levelText;
  FIELDS(EffectCar, EffectHuman, levelText)
};

/// Explains what ice cream is for.
class IceCreamPanelController final : public UIView {
 public:
  IceCreamPanelController() : UIView({.opensItself = false, .closeDelay = 0.2, .afterClose = AfterClose::Hide}) {}
};

}  // namespace pan
