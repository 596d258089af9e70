#pragma once

#include <vector>

#include "core/panels/ui_view.h"

namespace pan {

class Label;

/// The ruby shop of a level: two packs that suit the player's paying class.
class GamePlayBuyRuby final : public UIView {
 public:
  GamePlayBuyRuby() : UIView({.closeDelay = 0.25}) {}

 private:
  void OnStart() override;

  /// Each has an entry for every paying class.
  std::vector<Ref<Node>> firstPacks;
  std::vector<Ref<Node>> secondPacks;
  FIELDS(firstPacks, secondPacks)
};

/// One pack of that shop. Its rubies are those that the catalogue gives the product of its `PurchaseButton`.
class BuyRubyBtnController final : public Component {
 public:
  /// Grants the rubies: for the completion of the purchase, never for the tap.
  void OnClick();
  HANDLERS(OnClick)

 private:
  void Awake() override;

  Ref<Label> amountText;
  FIELDS(amountText)

  int rubyAmount = 0;
};

}  // namespace pan
