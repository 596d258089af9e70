#pragma once

#include <optional>

#include "engine/data/text.h"
#include "engine/scene/component.h"

namespace pan {

class Label;

/// The speech bubble of an icon or button. It stays until the next touch, wherever that is.
class TooltipController final : public Component {
 public:
  void InitWithMessage(Text message) { Show(std::move(message)); }
  bool IsTipOpen() const { return isTipOpen; }

  /// With the text that it already holds.
  void OnClickNormalTip() { Show(std::nullopt); }
  // These explain the current level.
  void OnClickObjectiveTips();
  void OnClickLimitTips();
  void OnClickConditionTips();
  void OnClickBorderTips() { Show(Tr("unlock_border")); }
  HANDLERS(OnClickNormalTip, OnClickObjectiveTips, OnClickLimitTips, OnClickConditionTips, OnClickBorderTips)

 private:
  void Update() override;
  void Show(std::optional<Text> message);

  Ref<Node> tipPanel;
  Ref<Label> descriptionText;
  FIELDS(tipPanel, descriptionText)

  bool isTipOpen = false;
  int64_t openedInFrame = 0;
};

}  // namespace pan
