/*
 * Registers the marker components, which add no behaviour, so that scenes can carry them.
 */
#include "stations/markers.h"

#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(CheeseIngredientHolder, Component);
REGISTER_COMPONENT(OrangeJuiceMachine, Component);
REGISTER_COMPONENT(DelayCookingController, Component);

}  // namespace pan
