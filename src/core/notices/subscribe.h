#pragma once

#include <string>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Button;

/// Points to the subscription's page, once the player has ticked the confirmation. Its template is "SubscribePanel".
class SubcribePanelController final : public UIView {
 public:
  SubcribePanelController() : UIView({.closeDelay = 0.4, .clock = Clock::Game}) {}

  void OnClickConfirm(bool state);
  void OnClickSubcribeLink();
  void OnClickPolicy();
  HANDLERS(OnClickConfirm, OnClickSubcribeLink, OnClickPolicy)

 private:
  void Awake() override;

  /// Left empty, the pages of the settings.
  std::string subUrl;
  std::string policyUrl;
  Ref<Button> openLinkBtn;
  FIELDS(subUrl, policyUrl, openLinkBtn)

  bool isConfirm = false;
};

/// The menu's button for that panel.
class SubscribeController final : public Component {
 public:
  void SetSubscribeBtnActive(bool status) { subscribeBtn->SetActive(status); }
  void OnClickSubscribe() { subcribePanel.Instantiate(canvas ? *canvas : node.SceneRoot()); }
  HANDLERS(OnClickSubscribe)

 private:
  Ref<Node> subscribeBtn;
  Template subcribePanel;
  /// Where the panel opens.
  Ref<Node> canvas;
  FIELDS(subscribeBtn, subcribePanel, canvas)
};

}  // namespace pan
