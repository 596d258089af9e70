/// A first-visit tutorial of the menus: it dims the screen except for one real button, points at it, and its tap does
/// what that button does. A tutorial of several pages moves on to the next page with each tap.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class TapGuide;

/// One page: the overlay with its words, what it points at (looked up when the page shows, since the menu may still
/// be building it; none when the button is gone or not to be had), what a tap on it does, and anything the page must
/// set up once it stands.
struct MenuTutorialPage {
  Template overlay;
  std::function<Ref<Node>()> target;
  std::function<void()> action;
  std::function<void(TapGuide& guide)> prepare;
  /// For a button on a panel that can close under the guide: once the button has been in sight and goes out of it,
  /// the guide leaves and gives the back key back, rather than hold the screen over nothing.
  bool leavesWithTarget = false;
};

class MenuTutorial final : public Component {
 public:
  /// Settling time of the menu before the first page points at its button.
  static constexpr double kSettle = 0.5;

  /// Takes the back key and tells the menu that a panel is in front; every way out gives the key back before the
  /// last page's action runs, so that a panel that action opens goes on the back stack.
  /// With no delay the first page stands as this returns.
  static Ref<MenuTutorial> Open(Node& parent, std::vector<MenuTutorialPage> pages, double delay = kSettle);

  /// No panel stands on the menu, so the buttons on its bars are in sight: a page that points at one of them needs this
  /// when it shows, since a panel may open while the tutorial settles.
  static bool IsMenuClear();

  /// The page on show, from 0; -1 while the first one waits for the menu.
  int Page() const { return page; }

 private:
  void ShowPage(int index);
  void OnTap();
  /// Lets a page that `leavesWithTarget` go when its button is gone.
  void Update() override;
  /// Gives the back key back once, whichever way the tutorial ends.
  void GiveBackKey();
  void OnDestroy() override;

  Sound popUpClip{"ui/open"};
  FIELDS(popUpClip)

  std::vector<MenuTutorialPage> pages;
  int page = -1;
  Ref<Node> parent;
  Ref<Node> overlay;
  Ref<Node> target;
  bool targetWasInSight = false;
  bool holdsBackKey = false;
};

}  // namespace pan
