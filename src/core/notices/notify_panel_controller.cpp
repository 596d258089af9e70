/*
 * Shows one of a fixed set of notices in a popup, chosen by type from a table. Spawn copies the
 * panel into the active scene, hands it the close callback and calls Init, which fills in the
 * texts and the icon and then opens it.
 */
#include "core/notices/notify_panel_controller.h"

#include "core/login/database_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace pan {
namespace {

constexpr Vec2 kCloseBesideSignIn{-135, -100};

struct Notice {
  NotifyType type;
  // Stands for each row that names no title of its own, which is all of them but NoInternet.
  std::string_view title = "notify_title";
  std::string_view description;
  std::string_view icon;
};

constexpr Notice kNotices[] = {
    {.type = NotifyType::NoInternet,
     .title = "setting_account_warn_tittle",
     .description = "des_no_internet",
     .icon = "kit/icons:no-wifi"},
    {.type = NotifyType::FullEnergy, .description = "energy_full_des", .icon = "kit/icons:energy"},
    {.type = NotifyType::NotLoggedIn, .description = "try_login", .icon = "kit/icons:customer"},
    {.type = NotifyType::CommingSoon, .description = "feature_comingsoon", .icon = "kit/icons:chef-hat"},
    {.type = NotifyType::UnlockBorder, .description = "unlock_border", .icon = "kit/icons:lock"},
};

}  // namespace

REGISTER_COMPONENT(NotifyPanelController, UIView);

Ref<NotifyPanelController> NotifyPanelController::Spawn(const Template& panel, NotifyType notifyType,
                                                        std::function<void()> callback) {
  const auto copy = panel.Instantiate<NotifyPanelController>(Scenes::Get().Active()->Root());
  // Set before Init, because Init opens the popup and the callback should be in place by then.
  copy->onCloseCallback = std::move(callback);
  copy->Init(notifyType);
  return copy;
}

void NotifyPanelController::Init(NotifyType notifyType) {
  // For the other types both buttons stay as the template has them.
  if (notifyType == NotifyType::NotLoggedIn) {
    closeBtn->SetPosition(kCloseBesideSignIn);
    signinBtn->SetActive(true);
  }
  // A type without a row gives the end of the table, which must not be dereferenced; the popup
  // then opens with empty texts and a default picture.
  const Notice* notice = std::ranges::find(kNotices, notifyType, &Notice::type);
  const bool isKnown = notice != std::end(kNotices);
  titleTxt->text = isKnown ? Tr(notice->title) : Text();
  descriptionTxt->text = isKnown ? Tr(notice->description) : Text();
  icon->picture = isKnown ? Picture(notice->icon) : Picture();
  Open();
}

void NotifyPanelController::OnClickSignin() { DatabaseController::instance->LoginWithFaceBook(); }

}  // namespace pan
