#pragma once

#include <array>

#include "core/panels/ui_view.h"

namespace pan {

class Button;
class Label;
class Toggle;
struct GameData;

/// Lets the player choose between the local save and a cloud copy when neither is ahead. Its template is
/// "AccountConflictPanel".
class AccountAlert final : public UIView {
 public:
  AccountAlert() : UIView({.closeDelay = 0.2}) {}

  static void Spawn(Node& parent, const GameData& localData, const GameData& remoteData);
  void Init(const GameData& localData, const GameData& remoteData);

  void OnClickToggle(bool state);
  void OnClickContinue();
  /// Without a choice the local save stays, and the player is signed out.
  void OnClickClose();
  void OnHide() override { OnClickClose(); }
  HANDLERS(OnClickToggle, OnClickContinue, OnClickClose)

 private:
  Ref<Label> localGold;
  Ref<Label> localRuby;
  Ref<Label> remoteGold;
  Ref<Label> remoteRuby;
  Ref<Label> remoteTitle;
  /// Local, then cloud.
  std::array<Ref<Toggle>, 2> toogles;
  Ref<Button> continueBtn;
  FIELDS(localGold, localRuby, remoteGold, remoteRuby, remoteTitle, toogles, continueBtn)
};

}  // namespace pan
