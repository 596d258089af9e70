#pragma once

#include "core/panels/ui_view.h"

namespace pan {

class Label;

/// Shows the player's own number for the draws on the game's social page. It is drawn once and kept for good.
class LuckyNumberController final : public UIView {
 public:
  /// Both lead to the social page.
  void OnClickContinue() { OnClickOpenStore(); }
  void OnClickOpenStore();
  HANDLERS(OnClickContinue, OnClickOpenStore)

 private:
  void OnOpen() override;

  Ref<Label> number;
  FIELDS(number)
};

}  // namespace pan
