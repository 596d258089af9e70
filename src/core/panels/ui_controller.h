#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/keeper.h"
#include "core/notices/notify_type.h"
#include "core/panels/menu_signals.h"
#include "core/panels/ui_view.h"
#include "engine/scene/template.h"

namespace pan {

/// The frame around all panels: the back stack, and the names of the open panels, which keep the menu's bars hidden.
class UIController final : public Keeper<UIController> {
 public:
  void PushUitoStack(UIView& uiView);
  /// Takes that panel off, wherever it lies in the stack. Harmless for one that is not there.
  void PopUiOutStack(UIView& uiView);
  void ClearStack();

  /// The top panel last.
  std::vector<Ref<UIView>> UiStack() const;
  int StackLenght() const { return static_cast<int>(UiStack().size()); }
  Ref<UIView> GetCurrentUi() const;
  /// The names of the open panels, on the stack or not.
  std::vector<std::string> ListUI() const;

  /// Does nothing, and never calls back, while another notification is open.
  void ShowNotiFy(NotifyType notifyType, std::function<void()> callback = {});

  /// While false, panels are not stacked and the back key does nothing.
  bool CanBack = true;
  bool IsShowSandwichBtn = false;
  bool isShowLevelDetail = false;
  MenuSignals menu;

  Template notifyPanel;
  /// Shown while the connection is being checked.
  Ref<Node> internetCheck;
  FIELDS(notifyPanel, internetCheck)

 private:
  struct OpenPanel {
    std::string name;
    Ref<UIView> view;
    /// What a panel opened later on its layer or above hides of it, with the alpha that each had: the panel's node,
    /// or, when the one over it was opened inside it, all of it but the way to that one.
    std::vector<std::pair<Ref<Node>, float>> hidden;
  };

  void Start() override;

  void ForgetDestroyed();
  /// Hides whole each open panel that another, opened later on its layer or above, covers, and shows the others: a
  /// covered panel's ribbon, buttons and counters would otherwise peek out around the one on top.
  void HideCovered();
  static void Reveal(OpenPanel& open);
  static bool HasMenuSettled();

  std::vector<Ref<UIView>> uiStack;
  std::vector<OpenPanel> listUI;
  Ref<UIView> activeNotify;
};

}  // namespace pan
