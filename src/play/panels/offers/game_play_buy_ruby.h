#pragma once

#include <vector>

#include "core/panels/ui_view.h"

namespace pan {

class Label;

/// The ruby shop of a level: two packs that suit the player's paying class, and the player's rubies, on which the
/// rubies bought land. It stays open after a purchase.
class GamePlayBuyRuby final : public UIView {
 public:
  GamePlayBuyRuby() : UIView({.closeDelay = 0.25}) {}

 private:
  void OnStart() override;
  void ShowRubies();

  /// Each has an entry for every paying class.
  std::vector<Ref<Node>> firstPacks;
  std::vector<Ref<Node>> secondPacks;
  Ref<Label> rubyText;
  FIELDS(firstPacks, secondPacks, rubyText)
};

}  // namespace pan
