#pragma once

#include "core/panels/ui_view.h"

namespace pan {

class Label;
class LevelSelectorController;

/// Tells how many keys a box or chest still lacks, and leads to the next of them. Its template is "KeyPanel".
class KeyPanelController final : public UIView {
 public:
  KeyPanelController() : UIView({.opensItself = false, .closeDelay = 0.2, .clock = Clock::Game}) {}

  /// On the template: makes the popup.
  void Spawn(LevelSelectorController& list, Node& parent, int totalKeys, int totalLevels);
  void Init(LevelSelectorController& list, int totalKeys, int totalLevels);

  /// Opens the highest restaurant at its first level without a key.
  void OnClickContinue();
  /// Closes the detail panel too.
  void OnHide() override;
  HANDLERS(OnClickContinue)

 private:
  Ref<Label> keyCount;
  FIELDS(keyCount)

  Ref<LevelSelectorController> levelSelector;
};

}  // namespace pan
