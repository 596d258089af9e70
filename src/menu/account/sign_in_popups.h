/// The popups around signing in and out. `DatabaseController` does the signing itself.
#pragma once

#include "core/panels/ui_view.h"

namespace pan {

bool IsSignedIn();

/// Invites the player to sign in, and pays the welcome gift once. Its template is "SaveProgressPanel".
class LoginPanelController final : public UIView {
 public:
  static constexpr int kGiftRubies = 50;
  static constexpr int kGiftEnergyMinutes = 30;

  LoginPanelController() : UIView({.closeDelay = 0.2}) {}

  void OnClickLogIn();
  void OnClickLogOut();
  void OnClickSignInWithAppleId();
  void OnClickClaim();
  HANDLERS(OnClickLogIn, OnClickLogOut, OnClickSignInWithAppleId, OnClickClaim)

 private:
  static bool CanClaim();
  void OnStart() override;

  Ref<Node> signinFacebookBtn;
  Ref<Node> signOutBtn;
  Ref<Node> claimBtn;
  /// What the popup says before and after signing in.
  Ref<Node> invitation;
  Ref<Node> welcome;
  std::vector<Ref<Node>> claimedMarks;
  FIELDS(signinFacebookBtn, signOutBtn, claimBtn, invitation, welcome, claimedMarks)
};

/// Asks whether to sign out. Its template is "LogOutPanel".
class LogOutController final : public UIView {
 public:
  LogOutController() : UIView({.closeDelay = 0.2}) {}

  void OnClickLogOut();
  void OnClickClose() { Close(); }
  HANDLERS(OnClickLogOut, OnClickClose)
};

}  // namespace pan
