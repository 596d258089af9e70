/*
 * Runs the popups for signing in and out and pays the one-time welcome gift. OnStart chooses what
 * the first popup shows from the stored login type and the claim flag. The parts are not switched
 * again after that, so the handlers close the popup instead of redrawing it. The login itself is
 * handed to DatabaseController.
 */
#include "menu/account/sign_in_popups.h"

#include "core/login/database_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "services/analytics/api_controller.h"

namespace pan {

REGISTER_COMPONENT(LoginPanelController, UIView);
REGISTER_COMPONENT(LogOutController, UIView);

bool IsSignedIn() {
  const int loginType = prefs::kLoginType.Get();
  return loginType == LoginType::kSocial || loginType == LoginType::kPlatform;
}

bool LoginPanelController::CanClaim() {
  return IsSignedIn() && !DataController::instance->gameData.hasClaimLoginReward;
}

void LoginPanelController::OnStart() {
  signinFacebookBtn->SetActive(!IsSignedIn());
  invitation->SetActive(!IsSignedIn());
  welcome->SetActive(IsSignedIn());
  claimBtn->SetActive(CanClaim());
  // A signed-in player sees either the claim button or the sign-out button: while the gift is
  // unclaimed, signing out is not offered here. A signed-out player sees neither.
  signOutBtn->SetActive(IsSignedIn() && !CanClaim());
  for (const auto& mark : claimedMarks) mark->SetActive(DataController::instance->gameData.hasClaimLoginReward);
}

void LoginPanelController::OnClickLogIn() {
  if (Close()) DatabaseController::instance->LoginWithFaceBook();
}

void LoginPanelController::OnClickSignInWithAppleId() {
  if (Close()) DatabaseController::instance->LoginWithAppleID();
}

void LoginPanelController::OnClickLogOut() {
  DatabaseController::instance->LogOutFacebook();
  Close();
}

void LoginPanelController::OnClickClaim() {
  // CanClaim is asked again at the tap, and nothing is paid unless Close succeeds.
  if (!CanClaim() || !Close()) return;
  DataController& data = *DataController::instance;
  MenuSignals& menu = UIController::instance->menu;
  // The flag is set before the payments and goes into the same save as they do, through SaveData
  // below.
  data.gameData.hasClaimLoginReward = 1;
  menu.rubyGranted.Emit({}, kGiftRubies);
  data.AddRuby(kGiftRubies);
  menu.unlimitedEnergyComing.Emit();
  data.AddUnlimitedEnergy(kGiftEnergyMinutes);
  menu.unlimitedEnergyGranted.Emit();
  data.SaveData(true);
  APIController::instance->LogEventEarnRuby(kGiftRubies, "reward");
}

void LogOutController::OnClickLogOut() {
  DatabaseController::instance->LogOutFacebook();
  Close();
}

}  // namespace pan
