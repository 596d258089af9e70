#include "events/passes/pass_tooltip.h"

#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(PassToolTip, Component);
REGISTER_COMPONENT(ToolTipForEventPass, PassToolTip);
REGISTER_COMPONENT(ToolTipForChristmasNight, PassToolTip);
REGISTER_COMPONENT(ToolTipFreeForChristmasNight, PassToolTip);
REGISTER_COMPONENT(ToolTipForEasterDayPass, PassToolTip);
REGISTER_COMPONENT(ToolTipFreeForEasterDayPass, PassToolTip);
REGISTER_COMPONENT(ToolTipForCollectHeart, PassToolTip);
REGISTER_COMPONENT(ToolTipFreeForCollectHeart, PassToolTip);

void PassToolTip::Open(bool bought) {
  node.SetActive(true);
  isTipOpen = true;
  if (txtWhenNotPurchase) txtWhenNotPurchase->SetActive(!bought);
  if (txtWhenPurchaseButNotUnlock) txtWhenPurchaseButNotUnlock->SetActive(bought);
}

void PassToolTip::Close() {
  isTipOpen = false;
  node.SetActive(false);
}

// The tap that opened the bubble came down in an earlier frame, so the next press anywhere closes it.
void PassToolTip::Update() {
  if (isTipOpen && Input::PointerWentDown()) Close();
}

}  // namespace pan
