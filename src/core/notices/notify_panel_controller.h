/*
 * Declares a popup whose content follows from a NotifyType: Spawn makes it from a template and
 * runs Init, which fills it in and opens it.
 */
#pragma once

#include "core/notices/notify_type.h"
#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Image;
class Label;

/// The shared notification popup. `UIController::ShowNotiFy` opens it.
class NotifyPanelController final : public UIView {
 public:
  NotifyPanelController() : UIView({.opensItself = false}) {}

  static Ref<NotifyPanelController> Spawn(const Template& panel, NotifyType notifyType, std::function<void()> callback);
  void Init(NotifyType notifyType);

  void OnClickSignin();
  HANDLERS(OnClickSignin)

 private:
  Ref<Label> titleTxt;
  Ref<Label> descriptionTxt;
  Ref<Image> icon;
  Ref<Node> closeBtn;
  // Init turns this on for NotLoggedIn and has no branch that turns it off.
  Ref<Node> signinBtn;
  FIELDS(titleTxt, descriptionTxt, icon, closeBtn, signinBtn)
};

}  // namespace pan
