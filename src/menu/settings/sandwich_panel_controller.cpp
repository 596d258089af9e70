/*
 * Folds the side menu in and out and keeps its badges up to date. Both buttons pass through
 * AcceptTap, which spaces taps by one shared time stamp, and then SetOpen, which alone changes the
 * open state and plays the clip.
 */
#include "menu/settings/sandwich_panel_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "menu/home/menu_gates.h"
#include "menu/settings/setting_panel_controller.h"

namespace pan {
namespace {

constexpr double kTogglePause = 0.15;
constexpr double kSettingsPause = 0.5;

}  // namespace

REGISTER_COMPONENT(SandwichPanelController, Component);

void SandwichPanelController::Start() {
  const bool hasUpdate = DataController::instance->CheckVersion();
  settingNoti->SetActive(hasUpdate);
  sandwichNoti->SetActive(hasUpdate);
  dailyRewardBtn->SetActive(gates::kDailyReward.IsPassed());
}

void SandwichPanelController::OnClickSandwichBtn() {
  dailyRewardNoti->SetActive(gates::IsDailyRewardDue(gates::kDailyReward));
  if (AcceptTap(kTogglePause)) SetOpen(!isSandwichOpen);
}

void SandwichPanelController::OnClickSettingBtn() {
  if (!AcceptTap(kSettingsPause)) return;
  SetOpen(false);
  settingPanel->OnShow();
}

void SandwichPanelController::Dismiss() {
  // Goes the way of a tap, so the pause of 0.15 seconds holds here too and a refused call leaves
  // the menu open.
  if (isSandwichOpen) OnClickSandwichBtn();
}

void SandwichPanelController::OnHideAchivementNotification(bool /*active*/) {
  sandwichNoti->SetActive(DataController::instance->CheckVersion());
}

bool SandwichPanelController::AcceptTap(double pause) {
  // A sandwich tap at 10.0 makes the settings button refuse until 10.5. A refused tap does not
  // move the stamp, so repeated tapping cannot extend the pause.
  if (Time::Now(Clock::Real) < clickTimeStamp + pause) return false;
  clickTimeStamp = Time::Now(Clock::Real);
  return true;
}

void SandwichPanelController::SetOpen(bool open) {
  // Asking for the present state plays no clip, as when the settings are opened with the menu
  // folded.
  if (std::exchange(isSandwichOpen, open) == open) return;
  UIController::instance->IsShowSandwichBtn = open;
  // The suffix is 0 with the daily reward button and 1 without it, as in "Appear_0".
  anim->Play(fmt::format("{}_{}", open ? "Appear" : "Disappear", dailyRewardBtn->IsActiveSelf() ? 0 : 1));
}

}  // namespace pan
