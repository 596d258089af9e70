/// Components that only say what a node is.
#pragma once

#include "engine/scene/component.h"

namespace pan {

/// Marks the creperie's cream-cheese tray, which feeds its ovens.
class CheeseIngredientHolder final : public Component {};

/// Marks the bakery's juice press.
class OrangeJuiceMachine final : public Component {};

/// Marks a shelf of the pie oven. `bg` may name a backdrop; no kitchen sets one.
class DelayCookingController final : public Component {
 public:
  Ref<Node> bg;
  FIELDS(bg)
};

}  // namespace pan
