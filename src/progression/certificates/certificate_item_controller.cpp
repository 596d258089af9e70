/*
 * Sets up one certificate on the shelf and opens its panel on a tap. Start compares the restaurant
 * with the highest one reached and stores the key and star results, which OnClickCertificate later
 * hands on without counting again.
 */
#include "progression/certificates/certificate_item_controller.h"

#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "progression/certificates/certificate_progress.h"
#include "progression/certificates/certification_panel_controller.h"
#include "progression/profile/profile_controller.h"
#include "progression/profile/profile_panel_controller.h"
#include "progression/titles/titles.h"

namespace pan {

REGISTER_COMPONENT(CertificateItemController, Component);

void CertificateItemController::Start() {
  const int highest = DataController::instance->HighestRestaurant();
  node.Require<Button>().SetInteractable(resId <= highest);
  lockIcon->SetActive(resId > highest);
  // With 4 as the highest, 5 is locked, 4 can be tapped but shows no seal, and 3 is read from its
  // record. A passed restaurant with a win rate of 0 is hidden.
  if (resId < highest) {
    const int winRate = CertificateOf(resId).winRate;
    node.SetActive(winRate > 0);
    isFullKey = HasAllKeys(resId);
    isFullStage = HasAllStars(resId);
    resIcon->color = WinRateTitle(winRate).Tint();
  }
  resIcon->node.SetActive(isFullKey);
}

void CertificateItemController::OnClickCertificate() {
  notificationIcon->SetActive(false);
  // The preference names one restaurant, so a tap on another certificate must leave it alone.
  if (prefs::kHasProfileNotify.Get() == resId) prefs::kHasProfileNotify.Set(0);
  const auto profile = node.GetInParents<ProfilePanelController>();
  certificationPanel.Instantiate<CertificationPanelController>(*profile->node.Parent())
      ->SetupData(resId, isFullKey, isFullStage, profile);
}

}  // namespace pan
