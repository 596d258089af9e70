/*
 * Shows the player's totals, look and certificates, and leads on to signing in and to the avatar
 * window. Opening it fills in the numbers and the portrait, then starts a routine that may point a
 * new player to the first certificate. The caller can also have one certificate highlighted
 * through `DisplayCertiCoverNotify`. Whatever changed is saved on closing.
 */
#include "progression/profile/profile_panel_controller.h"

#include "core/find_in.h"
#include "core/login/database_controller.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "platform/reachability.h"
#include "progression/certificates/certificate_item_controller.h"
#include "progression/profile/avatar_panel_controller.h"
#include "progression/profile/avatar_view.h"
#include "progression/titles/title_line.h"
#include "progression/titles/titles.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {
namespace {

constexpr int kProfileTutorial = 112221;
constexpr double kTutorialDelay = 0.2;
/// Long enough for the shelf to have been laid out.
constexpr double kLayoutDelay = 0.05;

}  // namespace

REGISTER_COMPONENT(ProfilePanelController, UIView);

// The order of the items on the shelf matters: item 0 is the first restaurant's certificate, and
// both the tutorial and the notification pick by place.
void ProfilePanelController::Awake() { certis = shelf->node.GetAllInChildren<CertificateItemController>(); }

void ProfilePanelController::OnOpen() {
  ShowTotals();
  GetProfile();
  signinBtn->SetActive(!AvatarView::IsSignedIn());
  StartRoutine(PointOutFirstCertificate());
}

void ProfilePanelController::OnClose() { DataController::instance->SaveData(); }

void ProfilePanelController::ShowPanel() {
  // A call while the panel is not open plays nothing.
  if (!IsOpen()) return;
  Play("Appear");
  titleLine->CheckCertificateTitle();
}

void ProfilePanelController::ShowTotals() {
  const ProfileData& profile = DataController::instance->gameData.profileDatas;
  winRateTxt->text = fmt::format("{}%", WinRate(profile.totalWin, profile.totalPlayedGame));
  comboTxt->text = profile.totalCombo;
  likeTxt->text = profile.totalLike;
  foodTxt->text = profile.totalServeFood;
}

void ProfilePanelController::GetProfile() {
  portrait->ShowPlayer();
  titleLine->CheckCertificateTitle();
}

Routine ProfilePanelController::PointOutFirstCertificate() {
  co_await WaitReal(kTutorialDelay);
  DataController& data = *DataController::instance;
  // Checked after the delay, since the panel may have closed during it. The tutorial is for
  // players whose highest restaurant is still the first, and it is skipped once its id is in the
  // save.
  if (!IsOpen() || data.HighestRestaurant() != 1 || Holds(data.GetTutorialData(), kProfileTutorial)) co_return;
  // The tutorial uses the item later, so its callbacks hold a `Ref` and test it before each use.
  const Ref<CertificateItemController> first = certis.at(0);
  MenuTutorial::Open(node,
                     {{.overlay = profileTut,
                       .target = [first] { return first ? Ref(first->node) : Ref<Node>(); },
                       .action =
                           [first] {
                             if (first) first->OnClickCertificate();
                           }}},
                     {.delay = 0,
                      .record = [] { AddOnce(DataController::instance->GetTutorialData(), kProfileTutorial); },
                      .holdsBackKey = false});
}

void ProfilePanelController::DisplayCertiCoverNotify(int index) {
  // With six certificates, 5 is the last valid index and 6 is ignored. A negative index is not
  // caught here; `ProfileController` passes an id above zero, less one.
  if (index >= std::ssize(certis)) return;
  const Ref<CertificateItemController> item = certis.at(index);
  item->ShowNotification();
  AfterReal(kLayoutDelay, [this, item] { shelf->CentreOn(item->node); });
}

void ProfilePanelController::OnClickLogin() {
  // Without a connection the tap does nothing.
  if (Reachability::Get().IsOnline()) DatabaseController::instance->LoginWithFaceBook();
}

void ProfilePanelController::OnClickComingSoon() { UIController::instance->ShowNotiFy(NotifyType::CommingSoon); }

void ProfilePanelController::OnClickAvatar() {
  titleLine->HideDot();
  // The avatar window may have changed the look, the name or the title, so all of them are drawn
  // again when it closes.
  avatarPanel.Instantiate<AvatarPanelController>(node)->onCloseCallback = [self = Ref(this)] { self->GetProfile(); };
}

}  // namespace pan
