/*
 * Shows local and remote gold and ruby together and passes the player's choice to the database
 * controller. Continuing hands on the state of the last toggle; closing logs out instead. Both act
 * only if the panel agrees to close.
 */
#include "menu/account/account_alert.h"

#include "core/login/database_controller.h"
#include "core/save/game_data.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/toggle.h"

namespace pan {

REGISTER_COMPONENT(AccountAlert, UIView);

void AccountAlert::Spawn(Node& parent, const GameData& localData, const GameData& remoteData) {
  Template("AccountConflictPanel").Instantiate<AccountAlert>(parent)->Init(localData, remoteData);
}

void AccountAlert::Init(const GameData& localData, const GameData& remoteData) {
  localGold->SetText(localData.gold);
  localRuby->SetText(localData.ruby);
  remoteGold->SetText(remoteData.gold);
  remoteRuby->SetText(remoteData.ruby);
  // Any other login type keeps the title the template came with.
  if (prefs::kLoginType.Get() == LoginType::kSocial) remoteTitle->SetText(Tr("conflict_social"));
  if (prefs::kLoginType.Get() == LoginType::kPlatform) remoteTitle->SetText(Tr("conflict_platform"));
}

// Either state will do: a first touch of a toggle unlocks the button.
void AccountAlert::OnClickToggle(bool /*state*/) { continueBtn->SetInteractable(true); }

void AccountAlert::OnClickContinue() {
  if (Close()) DatabaseController::instance->ProgressAfterLogin(toogles.back()->IsOn());
}

void AccountAlert::OnClickClose() {
  if (Close()) DatabaseController::instance->LogOutFacebook();
}

}  // namespace pan
