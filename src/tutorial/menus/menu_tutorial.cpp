#include "tutorial/menus/menu_tutorial.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "progression/widgets/tap_guide.h"

namespace pan {

REGISTER_COMPONENT(MenuTutorial, Component);

Ref<MenuTutorial> MenuTutorial::Open(Node& parent, std::vector<MenuTutorialPage> pages, double delay) {
  Node& host = parent.AddChild("MenuTutorial");
  MenuTutorial& tutorial = host.Add<MenuTutorial>();
  tutorial.pages = std::move(pages);
  tutorial.holdsBackKey = true;
  UIController::instance->CanBack = false;
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
  if (delay > 0) {
    tutorial.After(delay, [&tutorial] { tutorial.ShowPage(0); });
  } else {
    tutorial.ShowPage(0);
  }
  return tutorial;
}

bool MenuTutorial::IsMenuClear() { return UIController::instance->ListUI().empty(); }

void MenuTutorial::ShowPage(int index) {
  page = index;
  const MenuTutorialPage& shown = pages.at(index);
  target = shown.target ? shown.target() : Ref<Node>();
  targetWasInSight = false;
  // The button may be gone, or not yet earned: then there is nothing to show, and the player keeps the menu.
  if (!target || target->IsDoomed()) {
    GiveBackKey();
    node.Destroy();
    return;
  }
  if (index == 0) AudioController::instance->PlaySfx(popUpClip);
  overlay = shown.overlay.Instantiate(node);
  TapGuide& guide = overlay->Require<TapGuide>();
  guide.PointAt(*target, [this] { OnTap(); });
  if (shown.prepare) shown.prepare(guide);
}

void MenuTutorial::Update() {
  if (!overlay || node.IsDoomed() || !pages.at(page).leavesWithTarget) return;
  const bool isGone = !target || target->IsDoomed();
  if (!isGone && target->IsActive()) {
    targetWasInSight = true;
    return;
  }
  // A button may still be coming into sight as its page shows.
  if (!isGone && !targetWasInSight) return;
  GiveBackKey();
  node.Destroy();
}

void MenuTutorial::OnTap() {
  const bool isLast = page + 1 == static_cast<int>(pages.size());
  if (isLast) {
    GiveBackKey();
    node.Destroy();
  }
  if (const auto& action = pages.at(page).action) action();
  if (!isLast) ShowPage(page + 1);
}

void MenuTutorial::GiveBackKey() {
  if (std::exchange(holdsBackKey, false)) UIController::instance->CanBack = true;
}

// A scene change or a panel that closes the menu takes the tutorial along: the key must not stay dead.
void MenuTutorial::OnDestroy() { GiveBackKey(); }

}  // namespace pan
