/*
 * Passes refresh requests on to a pass's menu button, and does nothing when none is found.
 */
#include "events/passes/pass_button_link.h"

#include "events/passes/pass_buttons.h"

namespace pan {

void RefreshPassBadge(PassId pass) {
  if (const Ref<PassButton> button = PassButton::Find(pass); button && button->Member().hasBadge) {
    // CheckNoti only lights the badge and CheckUnactiveNoti only puts it out, so both run, in this
    // order.
    button->CheckNoti();
    button->CheckUnactiveNoti();
  }
}

void RefreshPassButton(PassId pass) {
  if (const Ref<PassButton> button = PassButton::Find(pass)) button->CheckDoneEvent();
  RefreshPassBadge(pass);
}

}  // namespace pan
