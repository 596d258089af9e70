/// Components that only say what a node is.
#pragma once

#include "engine/scene/component.h"

namespace pan {

class CheeseIngredientHolder final : public Component {};

class OrangeJuiceMachine final : public Component {};

class DelayCookingController final : public Component {
 public:
  Ref<Node> bg;
  FIELDS(bg)
};

}  // namespace pan
