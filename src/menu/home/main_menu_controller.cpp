/*
 * Runs the main menu's frame loop and answers requests from panels shared with other scenes.
 * Waking binds the currency counters to their labels and connects the signals through which those
 * panels hide the bars, reload the menu or send coins flying. After that, each frame advances the
 * counters, handles touches and the back key, and tells the map how much of it the left buttons
 * cover.
 */
#include "menu/home/main_menu_controller.h"

#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/rewards/reward_panel_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "menu/account/account_alert.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/restaurant_collection.h"
#include "menu/settings/sandwich_panel_controller.h"
#include "menu/zones/zone_table.h"
#include "tutorial/instruction_controller.h"

namespace pan {

REGISTER_COMPONENT(MainMenuController, Component);

void MainMenuController::Awake() {
  DataController& data = *DataController::instance;
  // Binding shows the balance at once, so the figures do not count up from zero when the menu
  // opens.
  goldCounter.Bind(goldText, coinIcon, data.Gold());
  rubyCounter.Bind(rubyText, rubyIcon, data.Ruby());
  data.onDataChange.Connect(*this, [this] { OnDataChange(); });
  AnswerSharedPanels();
}

void MainMenuController::AnswerSharedPanels() {
  MenuSignals& signals = UIController::instance->menu;
  signals.hideBars.Connect(*this, [this] { HideUI(); });
  signals.showBars.Connect(*this, [this] { ShowUI(); });
  signals.reloadMenu.Connect(*this, [this] { ReloadMenu(); });
  signals.rewardsShown.Connect(*this, [this] { tabIndex = MenuTab::kPopup; });
  signals.videoTrackPaid.Connect(*this, [this] { tabIndex = MenuTab::kPopup; });
  signals.savesConflict.Connect(*this, [this](const GameData& local, const GameData& cloud) {
    AccountAlert::Spawn(*overlayCanvas, local, cloud);
  });
  signals.goldGranted.Connect(*this, [this](Vec2 from, int amount) { IncreaseCoin(from, amount); });
  signals.rubyGranted.Connect(*this, [this](Vec2 from, int amount) { IncreaseGem(from, amount); });
}

void MainMenuController::Update() {
  goldCounter.Update(DataController::instance->Gold());
  rubyCounter.Update(DataController::instance->Ruby());
  // Copies the figure on show rather than the balance, so the popup counts in step with the bar.
  // It has to follow the counter's update, and the comparison spares the label a rewrite when
  // nothing changed.
  if (detailPanel->coinHolderText->text != goldText->text) detailPanel->coinHolderText->SetText(goldText->text);
  ShowIdleHint();
  if (Input::PointerWentDown() || Input::BackReleased()) OnTouch();
  // Noted on the press: a tap that opens the side menu begins with it shut, so its release does
  // not fold it again.
  if (Input::PointerWentDown()) touchFoldsSideMenu = UIController::instance->IsShowSandwichBtn;
  // On release, so that the touch can still be a tap on one of the side menu's own buttons.
  if (Input::PointerWentUp() && std::exchange(touchFoldsSideMenu, false)) sandwichPanel->Dismiss();
  if (Input::BackReleased()) OnHidePanel();
  KeepMapClearOfButtons();
}

void MainMenuController::KeepMapClearOfButtons() {
  // There may be no map or no button column yet; the clearance then stays as it was.
  if (!activeRestaurantCollection || !leftButtons) return;
  // Where the column stands with its bar in, whether or not the bar is now; both bar and map fill the screen.
  const Node& bar = *leftButtons->Parent();
  const Rect buttons = leftButtons->ContentRect();
  // With the bar's left edge at -540 and the buttons ending at -400, 140 is covered. An empty
  // column covers nothing.
  const float covered =
      buttons.IsEmpty() ? 0 : leftButtons->LocalTransform().Bounds(buttons).max.x - bar.LocalRect().min.x;
  // Divided by the map's scale to give its own units: 140 at a scale of 0.5 becomes 280.
  activeRestaurantCollection->resBackground->clearance.left = covered / activeRestaurantCollection->node.scale.x;
}

void MainMenuController::OnTouch() {
  // Restarts the idle time on every touch or back key, even when no hint is up.
  instructionTime = Time::Now();
  if (!canInstruction || isShowingHandPlay) instructionController->TurnOff();
  canInstruction = true;
  isShowingHandPlay = false;
}

int MainMenuController::ZoneIndex() { return ShownZoneIndex(); }

void MainMenuController::HideUI() {
  // Repeated calls stop here, so the bars do not replay the clip when two panels both ask. ShowUI
  // does the same in reverse, and one call to it undoes any number of these.
  if (std::exchange(hideUI, true)) return;
  for (const auto& bar : barAnimator) bar->Play("Disappear");
}

void MainMenuController::ShowUI() {
  if (!std::exchange(hideUI, false)) return;
  for (const auto& bar : barAnimator) bar->Play("Appear");
}

// An openable chest comes first. Otherwise the highest restaurant is opened if the zone on show
// holds it, and if not, the button switches zone.
void MainMenuController::OnClickPlay() {
  const auto chest = activeRestaurantCollection->GetBoxKeyOnZoneController();
  if (chest && chest->IsOpenable()) {
    chest->BTN_OnClick_Box();
  } else if (ShownZone().Holds(DataController::instance->GetHighestRestaurant())) {
    OnOpenMaxResInZone();
  } else {
    OnClickSwitchZone();
  }
}

void MainMenuController::OnHidePanel() {
  // The key does nothing while going back is barred or a scene is loading.
  if (!UIController::instance->CanBack || SceneController::instance->IsLoading()) return;
  const Ref<UIView> top = UIController::instance->GetCurrentUi();
  // What a cover keeps from taps, it keeps from the key as well.
  if (goBlockEvent->IsActive() && top != RewardPanelController::instance) return;
  // One press undoes one layer: the top panel, then the side menu, and only with neither open the
  // quit prompt, which bgLocked holds back while it is active.
  if (top) {
    top->OnHide();
  } else if (UIController::instance->IsShowSandwichBtn) {
    sandwichPanel->Dismiss();
  } else if (!bgLocked->IsActive()) {
    uiQuitPanel.Instantiate(*overlayCanvas);
  }
}

}  // namespace pan
