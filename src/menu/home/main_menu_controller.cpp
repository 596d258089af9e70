#include "menu/home/main_menu_controller.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(MainMenuController, Component);

void MainMenuController::Awake() {
  DataController& data = *DataController::instance;
  goldCounter.Bind(goldText, coinIcon, data.Gold());
  rubyCounter.Bind(rubyText, rubyIcon, data.Ruby());
  data.onDataChange.Connect(*this, [this] { OnDataChange(); });
  AnswerSharedPanels();
}

void MainMenuController::Start() { bgLocked->SetActive(false); }

void MainMenuController::AnswerSharedPanels() {
  MenuSignals& signals = UIController::instance->menu;
  signals.hideBars.Connect(*this, [this] { HideUI(); });
  signals.showBars.Connect(*this, [this] { ShowUI(); });
  signals.rewardsShown.Connect(*this, [this] { tabIndex = MenuTab::kPopup; });
  signals.goldGranted.Connect(*this, [this](Vec2 from, int amount) { IncreaseCoin(from, amount); });
  signals.rubyGranted.Connect(*this, [this](Vec2 from, int amount) { IncreaseGem(from, amount); });
}

void MainMenuController::Update() {
  goldCounter.Update(DataController::instance->Gold());
  rubyCounter.Update(DataController::instance->Ruby());
  if (Input::BackReleased()) OnHidePanel();
}

void MainMenuController::HideUI() {
  if (std::exchange(hideUI, true)) return;
  for (const auto& bar : barAnimator) bar->Play("Disappear");
}

void MainMenuController::ShowUI() {
  if (!std::exchange(hideUI, false)) return;
  for (const auto& bar : barAnimator) bar->Play("Appear");
}

void MainMenuController::OnHidePanel() {
  if (!UIController::instance->CanBack) return;
  if (const auto top = UIController::instance->GetCurrentUi()) top->OnHide();
}

Ref<Node> MainMenuController::OpenPopup(const Template& popup) {
  tabIndex = MenuTab::kPopup;
  return popup.Instantiate(*cameraCanvas);
}

}  // namespace pan
