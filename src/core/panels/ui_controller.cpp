#include "core/panels/ui_controller.h"

#include <algorithm>

#include "core/notices/notify_panel_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/registry.h"
#include "engine/ui/cover.h"
#include "platform/screen_sleep.h"

namespace pan {
namespace {

/// The menu's opening chain of popups is over after this many.
constexpr int kChainedPopups = 3;

bool IsGone(const Ref<UIView>& view) { return !view || view->node.IsDoomed(); }

/// A panel's shade over what lies under it, which a panel opened inside it may lack.
bool IsDim(const Node& node) { return node.Get<Fill>() && node.Get<Cover>(); }

}  // namespace

REGISTER_COMPONENT(UIController, Component);

// A player who watches the kitchen between taps, or waits out a countdown, must not find the screen dark.
void UIController::Start() { ScreenSleep::Get().KeepAwake(); }

void UIController::PushUitoStack(UIView& uiView) {
  ForgetDestroyed();
  if (CanBack) uiStack.emplace_back(uiView);
  if (std::ranges::count(listUI, uiView.node.name, &OpenPanel::name) > 0) return;
  listUI.push_back({uiView.node.name, uiView});
  HideCovered();
  if (listUI.size() == 1) menu.hideBars.Emit();
}

void UIController::PopUiOutStack(UIView& uiView) {
  // Even while the back key is off: a closed panel that stayed on top would swallow it for good.
  const bool wasStacked = std::erase(uiStack, &uiView) > 0;
  if (wasStacked && CanBack && listUI.size() <= 1 && HasMenuSettled()) menu.showBars.Emit();

  const auto closing = std::ranges::find(listUI, uiView.node.name, &OpenPanel::name);
  if (closing != listUI.end()) Reveal(*closing);
  const bool wasListed = std::erase_if(listUI, [&](const auto& open) { return open.name == uiView.node.name; }) > 0;
  ForgetDestroyed();
  HideCovered();
  if (wasListed && listUI.empty()) menu.showBars.Emit();
}

void UIController::HideCovered() {
  for (auto open = listUI.begin(); open != listUI.end(); ++open) {
    if (!open->view) continue;
    Node& panel = open->view->node;
    const int layer = open->view->Layer();
    Ref<Node> over;
    for (auto later = std::next(open); later != listUI.end(); ++later) {
      if (later->view && later->view->IsOpen() && later->view->Layer() >= layer) over = later->view->node;
    }
    if (!over) {
      Reveal(*open);
      continue;
    }
    if (!open->hidden.empty()) continue;
    if (!over->IsWithin(panel)) {
      open->hidden.emplace_back(panel, std::exchange(panel.alpha, 0.0f));
      continue;
    }
    // Opened inside it: everything else of it goes but its dim, and the way down to the one on top stays.
    for (Ref<Node> way = over; way && &*way != &panel; way = way->Parent()) {
      for (const Ref<Node>& beside : way->Parent()->Children()) {
        if (beside == way || IsDim(*beside)) continue;
        open->hidden.emplace_back(beside, std::exchange(beside->alpha, 0.0f));
      }
    }
  }
}

void UIController::Reveal(OpenPanel& open) {
  for (auto& [part, alpha] : std::exchange(open.hidden, {})) {
    if (part) part->alpha = alpha;
  }
}

void UIController::ClearStack() {
  for (OpenPanel& open : listUI) Reveal(open);
  uiStack.clear();
  listUI.clear();
  IsShowSandwichBtn = false;
}

std::vector<Ref<UIView>> UIController::UiStack() const {
  std::vector<Ref<UIView>> alive = uiStack;
  std::erase_if(alive, IsGone);
  return alive;
}

Ref<UIView> UIController::GetCurrentUi() const {
  const auto stack = UiStack();
  return stack.empty() ? nullptr : stack.back();
}

std::vector<std::string> UIController::ListUI() const {
  std::vector<std::string> names;
  for (const OpenPanel& open : listUI) {
    if (!IsGone(open.view)) names.push_back(open.name);
  }
  return names;
}

void UIController::ShowNotiFy(NotifyType notifyType, std::function<void()> callback) {
  if (!activeNotify) activeNotify = NotifyPanelController::Spawn(notifyPanel, notifyType, std::move(callback));
}

void UIController::ForgetDestroyed() {
  std::erase_if(uiStack, IsGone);
  std::erase_if(listUI, [](const OpenPanel& open) { return IsGone(open.view); });
}

bool UIController::HasMenuSettled() {
  return LevelDataController::instance->lastestPassedLevel ||
         DataController::instance->countShowPopupMainHome >= kChainedPopups;
}

}  // namespace pan
