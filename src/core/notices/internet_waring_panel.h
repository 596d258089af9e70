#pragma once

#include "core/panels/ui_view.h"

namespace pan {

/// Blocks the menu until there is a connection. Its template is "NoInternetPanel".
class InternetWaringPanel final : public UIView {
 public:
  InternetWaringPanel() : UIView({.closeDelay = 0.2, .clock = Clock::Game}) {}

  /// Looks for a connection again, and comes back if there is none.
  void OnHide() override;
  /// Goes away without looking.
  void Close() { UIView::Close(); }

 private:
  void OnDisable() override;
  Routine Retry();
  void ShowChecking(bool shown);

  bool isChecking = false;
};

}  // namespace pan
