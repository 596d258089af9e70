/// The bubble that a pass cell opens over a reward that cannot be claimed yet. It closes at the next press anywhere.
#pragma once

#include "engine/scene/component.h"

namespace pan {

class PassToolTip : public Component {
 public:
  /// Shows the bubble with the words for a track that is not bought, or for a bought track whose tier is still
  /// locked.
  void Open(bool bought);
  void Close();

  bool isTipOpen = false;

 private:
  void Update() override;

  Ref<Node> txtWhenNotPurchase;
  Ref<Node> txtWhenPurchaseButNotUnlock;
  FIELDS(txtWhenNotPurchase, txtWhenPurchaseButNotUnlock)
};

// Each cell's bubble by its pass and track; they differ only in where they stand.
class ToolTipForEventPass final : public PassToolTip {};
class ToolTipForChristmasNight final : public PassToolTip {};
class ToolTipFreeForChristmasNight final : public PassToolTip {};
class ToolTipForEasterDayPass final : public PassToolTip {};
class ToolTipFreeForEasterDayPass final : public PassToolTip {};
class ToolTipForCollectHeart final : public PassToolTip {};
class ToolTipFreeForCollectHeart final : public PassToolTip {};

}  // namespace pan
