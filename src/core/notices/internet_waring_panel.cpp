#include "core/notices/internet_waring_panel.h"

#include "core/panels/ui_controller.h"
#include "engine/scene/registry.h"
#include "platform/reachability.h"

namespace pan {
namespace {

constexpr double kCheckSeconds = 2;

}  // namespace

REGISTER_COMPONENT(InternetWaringPanel, UIView);

void InternetWaringPanel::OnHide() {
  if (!isChecking && !IsClosing()) StartRoutine(Retry());
}

void InternetWaringPanel::OnDisable() {
  if (isChecking && UIController::instance) ShowChecking(false);
}

Routine InternetWaringPanel::Retry() {
  Play("Disappear");
  ShowChecking(true);
  co_await Wait(kCheckSeconds);
  ShowChecking(false);
  if (Reachability::Get().IsOnline()) {
    // It is out of sight already, and must not be seen to leave a second time.
    node.alpha = 0;
    Close();
    UIController::instance->menu.reloadMenu.Emit();
  } else {
    Play("Appear");
  }
}

void InternetWaringPanel::ShowChecking(bool shown) {
  isChecking = shown;
  UIController::instance->internetCheck->SetActive(shown);
}

}  // namespace pan
