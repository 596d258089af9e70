/*
 * Carries a new certificate from its cover to the profile. The restaurant's id is held in
 * `coverIndex`, and once the cover is put away also in a preference, so the notification outlasts
 * a restart. Opening the profile then points to that certificate.
 */
#include "progression/profile/profile_controller.h"

#include "engine/scene/registry.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "progression/certificates/certificate_cover_controller.h"
#include "progression/profile/avatar_view.h"
#include "progression/profile/profile_panel_controller.h"

namespace pan {

REGISTER_COMPONENT(ProfileController, Component);

void ProfileController::Start() {
  profileNotify->SetActive(prefs::kHasProfileNotify.Get() != 0);
  portrait->ShowPlayer();
}

void ProfileController::ShowProfilePanel() {
  auto& panel = menuController->OpenPopup(profilePanel)->Require<ProfilePanelController>();
  panel.onCloseCallback = [portrait = portrait] { portrait->ShowPlayer(); };
  // A certificate from this session goes before the stored one. Ids start at 1 and the shelf at 0,
  // so restaurant 3 is item 2, and 0 means that none waits.
  const int waiting = coverIndex != 0 ? coverIndex : prefs::kHasProfileNotify.Get();
  if (waiting > 0) panel.DisplayCertiCoverNotify(waiting - 1);
  coverIndex = 0;
  profileNotify->SetActive(false);
}

void ProfileController::ShowCertificateCover(int resID) {
  if (menuController->detailPanel->IsOpen()) menuController->detailPanel->OnHide();
  // Set before the cover appears, because hiding the cover stores this value.
  coverIndex = resID;
  const auto cover = certificateCover.Instantiate<CertificateCoverController>(*menuController->cameraCanvas);
  cover->Init(resID, portrait->node, [self = Ref(this)] { self->OnHideCoverAndUnlockRes(); });
}

void ProfileController::OnHideCoverAndUnlockRes() {
  TurnNotifyIconOn();
  menuController->UnlockResAndCollectReward();
}

void ProfileController::TurnNotifyIconOn() {
  profileNotify->SetActive(true);
  prefs::kHasProfileNotify.Set(coverIndex);
}

}  // namespace pan
