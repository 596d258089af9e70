#include "menu/settings/store_popups.h"

#include "core/panels/ui_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "platform/opener.h"

namespace pan {

REGISTER_COMPONENT(RateUsController, UIView);
REGISTER_COMPONENT(UpdateVersionPanel, UIView);

void OpenStorePage() { Opener::Get().OpenUrl(Opener::Get().GetLinks().storePage); }

void RateUsController::OnHide() {
  if (!Close() || !LevelDataController::instance->lastestPassedLevel) return;
  // Opened from the settings, it gives way to them.
  if (!UIController::instance->ListUI().empty()) return;
  if (const auto menu = FindComponent<MainMenuController>()) menu->DisplayMenuPanel();
}

void RateUsController::OnClickContinue() {
  if (Close()) OpenStorePage();
}

void RateUsController::OnClickOpenStore() {
  if (IsClosing()) return;
  OpenStorePage();
  OnHide();
}

void UpdateVersionPanel::Init(bool obligatory) {
  isObligatory = obligatory;
  buttonX->SetActive(!obligatory);
  // The menu goes on opening panels beneath it, and those would get the key first.
  Input::InterceptBack(*this, [this] { OnHide(); });
}

void UpdateVersionPanel::OnHide() {
  if (!isObligatory) Close();
}

}  // namespace pan
