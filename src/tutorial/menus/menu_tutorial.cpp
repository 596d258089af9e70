#include "tutorial/menus/menu_tutorial.h"

#include "core/audio/audio_controller.h"
#include "core/panels/ui_controller.h"
#include "engine/input/hit_test.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "menu/home/main_menu_controller.h"
#include "progression/widgets/tap_guide.h"

namespace pan {
namespace {

/// How often a tutorial looks whether its button is in sight: often enough to come and go with a panel's opening,
/// seldom enough to cost nothing while it waits.
constexpr double kLookInterval = 0.1;
/// A button switched off for longer than this has gone with its panel; a shorter absence is a view refreshing.
constexpr double kAbsenceLimit = 1;

bool IsGone(const Ref<Node>& target) { return !target || target->IsDoomed(); }

}  // namespace

REGISTER_COMPONENT(MenuTutorial, Component);

Ref<MenuTutorial> MenuTutorial::Open(Node& parent, std::vector<MenuTutorialPage> pages, MenuTutorialOptions options) {
  for (const Ref<MenuTutorial>& open : FindComponents<MenuTutorial>()) {
    if (!open->node.IsDoomed() && &open->pages.front().overlay.Root() == &pages.front().overlay.Root()) return open;
  }
  Node& host = parent.AddChild("MenuTutorial");
  MenuTutorial& tutorial = host.Add<MenuTutorial>();
  tutorial.pages = std::move(pages);
  tutorial.record = std::move(options.record);
  tutorial.takesBackKey = options.holdsBackKey;
  if (options.delay > 0) {
    tutorial.After(options.delay, [&tutorial] {
      tutorial.isSettled = true;
      tutorial.Look();
    });
  } else {
    tutorial.isSettled = true;
    tutorial.Look();
  }
  return tutorial;
}

bool MenuTutorial::IsMenuClear() { return UIController::instance->ListUI().empty(); }

void MenuTutorial::Press(Node& button) {
  if (const Ref<Button> pressed = button.Get<Button>(); pressed && pressed->IsInteractable()) pressed->onClick.Emit();
}

void MenuTutorial::Update() {
  if (!isSettled || node.IsDoomed() || Time::Now(Clock::Real) < nextLook) return;
  Look();
}

void MenuTutorial::Look() {
  nextLook = Time::Now(Clock::Real) + kLookInterval;
  const MenuTutorialPage& shown = pages.at(page);
  const Ref<Node> now = shown.target ? shown.target() : Ref<Node>();
  if (IsGone(now)) return Leave();
  const double time = Time::Now(Clock::Real);
  if (now->IsActive() || !target || now != target) absentSince = time;
  if (time - absentSince > kAbsenceLimit) return Leave();
  if (overlay && now != target) HidePage();
  target = now;
  const bool isInSight = IsInPlainSight(*target, overlay ? overlay.Get() : nullptr);
  if (isInSight && !overlay) {
    ShowPage();
  } else if (!isInSight && overlay) {
    HidePage();
  }
}

void MenuTutorial::ShowPage() {
  const MenuTutorialPage& shown = pages.at(page);
  if (record) std::exchange(record, nullptr)();
  if (!hasShown) AudioController::instance->PlaySfx(popUpClip);
  hasShown = true;
  TakeBackKey();
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
  overlay = shown.overlay.Instantiate(node);
  TapGuide& guide = overlay->Require<TapGuide>();
  guide.PointAt(*target, [this] { OnTap(); });
  if (shown.prepare) shown.prepare(guide);
}

void MenuTutorial::HidePage() {
  if (overlay) overlay->Destroy();
  overlay = nullptr;
  GiveBackKey();
}

void MenuTutorial::Leave() {
  HidePage();
  node.Destroy();
}

void MenuTutorial::OnTap() {
  const MenuTutorialPage& tapped = pages.at(page);
  const std::function<void()> action = tapped.action;
  const Ref<Node> button = target;
  overlay = nullptr;
  const bool isLast = page + 1 == static_cast<int>(pages.size());
  if (isLast) {
    GiveBackKey();
    node.Destroy();
  } else {
    ++page;
  }
  if (action) {
    action();
  } else if (button) {
    Press(*button);
  }
  if (isLast || node.IsDoomed()) return;
  // The next page may have to wait for its button.
  Look();
  if (!overlay) GiveBackKey();
}

void MenuTutorial::TakeBackKey() {
  if (!takesBackKey || std::exchange(holdsBackKey, true)) return;
  UIController::instance->CanBack = false;
}

void MenuTutorial::GiveBackKey() {
  if (!std::exchange(holdsBackKey, false)) return;
  const auto others = FindComponents<MenuTutorial>();
  if (std::ranges::none_of(others, [this](const Ref<MenuTutorial>& other) { return other->holdsBackKey; })) {
    UIController::instance->CanBack = true;
  }
}

// A scene change or a panel that closes the menu takes the tutorial along: the key must not stay dead.
void MenuTutorial::OnDestroy() { GiveBackKey(); }

}  // namespace pan
