/// The two popups that lead to the game's page in the store.
#pragma once

#include "core/panels/ui_view.h"

namespace pan {

void OpenStorePage();

/// Asks for a rating. Its template is "RateUsPanel".
class RateUsController final : public UIView {
 public:
  /// After a won level, the menu's popup chain goes on.
  void OnHide() override;
  /// Both open the store and close. Only the second lets the chain go on.
  void OnClickContinue();
  void OnClickOpenStore();
  HANDLERS(OnClickContinue, OnClickOpenStore)
};

/// Tells of a newer version. Its template is "UpdatePanel".
class UpdateVersionPanel final : public UIView {
 public:
  UpdateVersionPanel() : UIView({.closeDelay = 0.4}) {}

  /// Nothing closes an obligatory one.
  void Init(bool obligatory);
  void OnHide() override;
  void OnClickNewVersion() { OpenStorePage(); }
  HANDLERS(OnClickNewVersion)

 private:
  Ref<Node> buttonX;
  FIELDS(buttonX)

  bool isObligatory = false;
};

}  // namespace pan
