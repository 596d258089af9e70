/*
 * Registers `PointerTarget` and lets `CanvasGroup` decide, by node, whether it is interactable.
 */
#include "engine/input/pointer_target.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace pan {

REGISTER_COMPONENT(PointerTarget, Component);

bool PointerTarget::IsInteractable() const { return CanvasGroup::AllowsInteraction(node); }

}  // namespace pan
