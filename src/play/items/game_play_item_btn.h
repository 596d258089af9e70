#pragma once

#include "engine/scene/event.h"

namespace pan {

class Label;

/// A booster on the pause panel. It only collects the player's pick: the panel pays for it when play resumes.
class GamePlayItemBtn final : public Component {
 public:
  void OnClick();

  int itemId = 0;
  /// Each carries the booster's id. The last is a tap on one that is out of stock.
  Event<int> onPick;
  Event<int> onUnpick;
  Event<int> onClickBuy;

  Ref<Node> tick;
  Ref<Node> selected;
  Ref<Node> recommendTag;
  Ref<Node> plusIcon;
  Ref<Node> lockIcon;
  /// On its badge.
  Ref<Label> itemCount;
  Ref<Node> limitlessPanel;
  Ref<Label> limitlessTimeTxt;
  Ref<Node> unlockLevelPanel;
  Ref<Label> unlockLevelTxt;
  FIELDS(itemId, onPick, onUnpick, onClickBuy, tick, selected, recommendTag, plusIcon, lockIcon, itemCount,
         limitlessPanel, limitlessTimeTxt, unlockLevelPanel, unlockLevelTxt)
  HANDLERS(OnClick)

 private:
  void OnEnable() override;
  /// Follows purchases and the unlimited booster's clock.
  Routine UpdateDisplay();
  void Refresh();
  bool IsUnlocked() const;
  bool IsChosen() const;
  int Stock() const;
  int UnlimitedSeconds() const;

  /// Picked in this pause.
  bool isActive = false;
};

}  // namespace pan
