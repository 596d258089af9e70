#pragma once

#include <vector>

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class AvatarView;
class TextInput;
class TitleLine;
class Toggle;

/// Where the player picks an avatar, a border, a name and a title. A title is taken at once, the rest on saving.
class AvatarPanelController final : public UIView {
 public:
  void OnClickAvatarLayer() { ShowLayer(true); }
  void OnClickBorderLayer() { ShowLayer(false); }
  /// Both ignore what is still locked.
  void OnClickAvatarBtn(int avatarId);
  void OnClickBorderBtn(int borderId);
  void OnNameTyped() { ++tmpSaveValue; }
  void OnCickCertificaterTitle();
  void OnClickSaveBtn();
  void OnClickSaveAndClose();
  /// Asks first when there are unsaved changes.
  void OnClickClose();
  HANDLERS(OnClickAvatarLayer, OnClickBorderLayer, OnClickAvatarBtn, OnClickBorderBtn, OnNameTyped,
           OnCickCertificaterTitle, OnClickSaveAndClose, OnClickClose)

 private:
  void OnOpen() override;
  void OnClose() override;
  void ShowLayer(bool avatars);
  /// The toggles are named by their ids.
  static void TurnToggleOn(int id, const std::vector<Ref<Toggle>>& toggles);

  Ref<AvatarView> portrait;
  Ref<TitleLine> titleLine;
  Ref<Node> avatarLayer;
  Ref<Node> borderLayer;
  std::vector<Ref<Toggle>> avatarToggles;
  std::vector<Ref<Toggle>> borderToggles;
  Ref<TextInput> nameIf;
  /// The question about unsaved changes.
  Ref<Node> notifyPanel;
  Template helpPanel;
  Template certificateTitleSelector;
  FIELDS(portrait, titleLine, avatarLayer, borderLayer, avatarToggles, borderToggles, nameIf, notifyPanel, helpPanel,
         certificateTitleSelector)

  int tmpAvatarId = 0;
  int tmpBorderId = 0;
  /// The changes since the last save.
  int tmpSaveValue = 0;
};

}  // namespace pan
