/// A first-visit tutorial of the menus: it dims the screen except for one real button, points at it, and its tap does
/// what that button does. A tutorial of several pages moves on to the next page with each tap.
///
/// Every menu guide keeps one rule, so that none can lock the menus: a page shows only while what it points at is on
/// screen with nothing over it, and takes the back key only while it shows. A panel that comes over the button sends
/// the page away until it closes; a button that goes, or stays switched off, takes the tutorial with it, unrecorded,
/// so that it comes again.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class TapGuide;

/// One page: the overlay with its words, what it points at, what a tap on it does, and anything the page must set up
/// once it stands.
struct MenuTutorialPage {
  Template overlay;
  /// Asked each time the tutorial looks, since the menu may still be building the button, or take it away: none once
  /// the button is gone or no longer to be had.
  std::function<Ref<Node>()> target;
  /// None presses the button itself.
  std::function<void()> action;
  std::function<void(TapGuide& guide)> prepare;
};

/// Settling time of the menu before the first page may point at its button.
constexpr double kMenuSettle = 0.5;

struct MenuTutorialOptions {
  double delay = kMenuSettle;
  /// Remembers that the tutorial has been seen, as its first page first shows: one that never showed comes again.
  std::function<void()> record;
  /// False for a guide inside a panel that the back key may close, guide and all.
  bool holdsBackKey = true;
};

class MenuTutorial final : public Component {
 public:
  static constexpr double kSettle = kMenuSettle;

  /// Tells the menu that a panel is in front once a page shows; every way out gives the back key back before the last
  /// page's action runs, so that a panel that action opens goes on the back stack. The same tutorial asked for again
  /// while it waits, as by a chain of popups that runs again, stays one: that one is returned. With no delay the first
  /// page stands as this returns if its button is in sight.
  static Ref<MenuTutorial> Open(Node& parent, std::vector<MenuTutorialPage> pages, MenuTutorialOptions options = {});

  /// No panel stands on the menu, so the buttons on its bars are in sight.
  static bool IsMenuClear();
  /// What a tap on a page without an action does: the button's own tap.
  static void Press(Node& button);

  /// The page on show, from 0; -1 while none shows.
  int Page() const { return overlay ? page : -1; }
  int PageCount() const { return static_cast<int>(pages.size()); }
  /// The name of its first page's overlay.
  const std::string& Name() const { return pages.front().overlay.Root().name; }

 private:
  /// Shows, hides or ends the page by what it points at.
  void Look();
  void ShowPage();
  void HidePage();
  void Leave();
  void OnTap();
  void Update() override;
  void TakeBackKey();
  /// Gives the back key back once, unless another guide still holds it.
  void GiveBackKey();
  void OnDestroy() override;

  Sound popUpClip{"ui/open"};
  FIELDS(popUpClip)

  std::vector<MenuTutorialPage> pages;
  std::function<void()> record;
  bool takesBackKey = true;
  int page = 0;
  bool isSettled = false;
  bool hasShown = false;
  double nextLook = 0;
  double absentSince = 0;
  Ref<Node> overlay;
  Ref<Node> target;
  bool holdsBackKey = false;
};

}  // namespace pan
