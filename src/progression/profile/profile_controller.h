#pragma once

#include "engine/data/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

class AvatarView;
class MainMenuController;

namespace prefs {

/// The restaurant whose certificate waits to be looked at; 0 for none.
inline const IntPref kHasProfileNotify{"has_profile_notify"};

}  // namespace prefs

/// The main menu's profile button, which also receives the certificate of a completed restaurant.
class ProfileController final : public Component {
 public:
  void ShowProfilePanel();
  /// Presents the certificate. When the player has put it away, the menu unlocks the next restaurant.
  void ShowCertificateCover(int resID);
  HANDLERS(ShowProfilePanel)

 private:
  void Start() override;
  void OnHideCoverAndUnlockRes();
  void TurnNotifyIconOn();

  Ref<MainMenuController> menuController;
  Ref<Node> profileNotify;
  Ref<AvatarView> portrait;
  Template certificateCover;
  Template profilePanel;
  FIELDS(menuController, profileNotify, portrait, certificateCover, profilePanel)

  /// The restaurant of the certificate that came in since the profile was last opened.
  int coverIndex = 0;
};

}  // namespace pan
