/*
 * Registers `Cover` with `PointerTarget` as its base, making it available as a component.
 */
#include "engine/ui/cover.h"

#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Cover, PointerTarget);

}  // namespace pan
