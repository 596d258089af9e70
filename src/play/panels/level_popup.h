#pragma once

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

class Label;

/// A popup over a level in play. It may show the player's rubies, charge some, and lead to the ruby shop.
class LevelPopup : public UIView {
 public:
  static constexpr double kCloseSeconds = 0.2;
  /// The items in a bundle, bought or given.
  static constexpr int kBundleSize = 3;

  explicit LevelPopup(AfterClose afterClose = AfterClose::Destroy)
      : UIView({.opensItself = false, .closeDelay = kCloseSeconds, .afterClose = afterClose}) {}

  void OnClickBuyRuby();
  HANDLERS(OnClickBuyRuby)

 protected:
  /// Charges that price for an item. When the rubies are short it opens the ruby shop instead, and returns false.
  bool PayRubies(int price);

 private:
  void OnStart() final;
  void UpdateRubyText();

  Ref<Label> rubyText;
  Template endgameRubyPanelPrefab;
  FIELDS(rubyText, endgameRubyPanelPrefab)
};

}  // namespace pan
