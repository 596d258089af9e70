/*
 * Opens the subscription and privacy pages, and lets the tick decide whether the subscription
 * button can be pressed.
 */
#include "core/notices/subscribe.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "platform/opener.h"

namespace pan {

REGISTER_COMPONENT(SubcribePanelController, UIView);
REGISTER_COMPONENT(SubscribeController, Component);

void SubcribePanelController::Awake() {
  const Links& links = Opener::Get().GetLinks();
  // An address set in the template wins over the one from the links.
  if (subUrl.empty()) subUrl = links.subscriptionPage;
  if (policyUrl.empty()) policyUrl = links.privacyPage;
}

void SubcribePanelController::OnClickConfirm(bool state) {
  isConfirm = state;
  // Follows the tick both ways, so unticking locks the button again.
  openLinkBtn->SetInteractable(isConfirm);
}

void SubcribePanelController::OnClickSubcribeLink() { Opener::Get().OpenUrl(subUrl); }
void SubcribePanelController::OnClickPolicy() { Opener::Get().OpenUrl(policyUrl); }

}  // namespace pan
