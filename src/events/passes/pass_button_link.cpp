#include "events/passes/pass_button_link.h"

#include "engine/scene/scenes.h"
#include "events/passes/pass_buttons.h"

namespace pan {
namespace {

/// The menu's button of that pass; none outside the menu.
Ref<PassButton> ButtonOf(PassId pass) {
  const Pass* data = &KeysOf(pass).Data();
  for (const Ref<PassButton>& button : FindComponents<PassButton>(Search::All)) {
    if (&button->GetPass() == data) return button;
  }
  return {};
}

}  // namespace

void RefreshPassBadge(PassId pass) {
  if (const Ref<PassButton> button = ButtonOf(pass); button && button->Member().hasBadge) {
    button->CheckNoti();
    button->CheckUnactiveNoti();
  }
}

void RefreshPassButton(PassId pass) {
  if (const Ref<PassButton> button = ButtonOf(pass)) button->CheckDoneEvent();
  RefreshPassBadge(pass);
}

}  // namespace pan
