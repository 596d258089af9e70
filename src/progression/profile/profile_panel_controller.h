#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class AvatarView;
class CertificateItemController;
class Label;
class ScrollView;
class TitleLine;

/// The profile window: who the player is, the totals of all games, and a shelf with each restaurant's certificate.
class ProfilePanelController final : public UIView {
 public:
  /// Comes back into view when a certificate has closed.
  void ShowPanel();
  /// Marks the certificate at that place on the shelf as new, and scrolls to it.
  void DisplayCertiCoverNotify(int index);

  void OnClickLogin();
  void OnClickComingSoon();
  void OnClickAvatar();
  HANDLERS(OnClickLogin, OnClickComingSoon, OnClickAvatar)

 private:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;
  void ShowTotals();
  void GetProfile();
  Routine PointOutFirstCertificate();

  Ref<AvatarView> portrait;
  Ref<TitleLine> titleLine;
  Ref<Label> winRateTxt;
  Ref<Label> comboTxt;
  Ref<Label> likeTxt;
  Ref<Label> foodTxt;
  Ref<Node> signinBtn;
  Ref<ScrollView> shelf;
  Template profileTut;
  Template avatarPanel;
  FIELDS(portrait, titleLine, winRateTxt, comboTxt, likeTxt, foodTxt, signinBtn, shelf, profileTut, avatarPanel)

  /// By restaurant.
  std::vector<Ref<CertificateItemController>> certis;
};

}  // namespace pan
