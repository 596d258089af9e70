#pragma once

#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

/// Asks whether to clear all data. Its template is "ClearAllDataPanel".
class ClearAllDataController final : public UIView {
 public:
  ClearAllDataController() : UIView({.stacks = false, .closeDelay = 0.4, .clock = Clock::Game}) {}

  /// Only tells an offline player that a connection is needed: the settings screen does the clearing.
  void OnClickYes();
  void OnClickNo() { Close(); }
  HANDLERS(OnClickYes, OnClickNo)

 private:
  Template noInternetPanel;
  FIELDS(noInternetPanel)
};

}  // namespace pan
