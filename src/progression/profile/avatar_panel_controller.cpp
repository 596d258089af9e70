/*
 * Lets the player try on a look before keeping it. Picks go into temporary ids and onto the
 * portrait, and `OnClickSaveBtn` copies them to the profile in memory; the write to disk follows
 * in `OnClose`. `tmpSaveValue` counts the player's actions rather than real differences, so
 * picking the same avatar twice counts two, and any count above zero makes `OnClickClose` ask
 * first.
 */
#include "progression/profile/avatar_panel_controller.h"

#include "core/player/data_controller.h"
#include "core/saturating.h"
#include "engine/scene/registry.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "progression/profile/avatar_view.h"
#include "progression/profile/look_buttons.h"
#include "progression/titles/achivement_controller.h"
#include "progression/titles/title_line.h"

namespace pan {
namespace {

ProfileData& Profile() { return DataController::instance->gameData.profileDatas; }

}  // namespace

REGISTER_COMPONENT(AvatarPanelController, UIView);

void AvatarPanelController::OnOpen() {
  tmpAvatarId = SaturatingInt(Profile().avatarID);
  tmpBorderId = SaturatingInt(Profile().borderID);
  portrait->ShowPlayer();
  TurnToggleOn(tmpAvatarId, avatarToggles);
  TurnToggleOn(tmpBorderId, borderToggles);
  titleLine->CheckCertificateTitle();
}

void AvatarPanelController::OnClose() {
  // The question goes away with the window, whichever button closed it.
  notifyPanel->SetActive(false);
  DataController::instance->SaveData();
}

void AvatarPanelController::TurnToggleOn(int id, const std::vector<Ref<Toggle>>& toggles) {
  for (const Ref<Toggle>& toggle : toggles) {
    // Id 3 belongs to the toggle whose node is named "3". It is set silently, so that opening the
    // window does not pass for a pick. An id without a toggle changes nothing.
    if (toggle->node.name == std::to_string(id)) return toggle->SetOnSilently(true);
  }
}

void AvatarPanelController::ShowLayer(bool avatars) {
  avatarLayer->SetActive(avatars);
  borderLayer->SetActive(!avatars);
}

void AvatarPanelController::OnClickAvatarBtn(int avatarId) {
  if (!HasAvatarUnlocked(avatarId)) return;
  tmpAvatarId = avatarId;
  ++tmpSaveValue;
  portrait->ShowAvatar(avatarId);
}

void AvatarPanelController::OnClickBorderBtn(int borderId) {
  if (!HasBorderUnlocked(borderId)) return;
  tmpBorderId = borderId;
  ++tmpSaveValue;
  portrait->ShowBorder(borderId);
}

void AvatarPanelController::OnCickCertificaterTitle() {
  ++tmpSaveValue;
  titleLine->HideDot();
  if (!AchivementController::HasAchievement()) {
    helpPanel.Instantiate(node);
    return;
  }
  // The callback holds the title line itself and so does not depend on this panel.
  certificateTitleSelector.Instantiate<UIView>(node)->onCloseCallback = [line = titleLine] { line->ShowChosen(); };
}

void AvatarPanelController::OnClickSaveBtn() {
  tmpSaveValue = 0;
  // An empty field keeps the old name.
  if (!nameIf->Value().empty()) Profile().fullName = nameIf->Value();
  Profile().avatarID = static_cast<float>(tmpAvatarId);
  Profile().borderID = static_cast<float>(tmpBorderId);
}

void AvatarPanelController::OnClickSaveAndClose() {
  OnClickSaveBtn();
  OnHide();
}

void AvatarPanelController::OnClickClose() {
  if (tmpSaveValue > 0) return notifyPanel->SetActive(true);
  OnHide();
}

}  // namespace pan
