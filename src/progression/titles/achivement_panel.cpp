#include "core/panels/ui_view.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/settings/sandwich_panel_controller.h"

namespace pan {

/// The list of general achievements. The game's honours are all titles and certificates, so it says that it is empty.
class AchivementPanel final : public UIView {
 public:
  AchivementPanel() : UIView({.closeDelay = 0.2, .afterClose = AfterClose::Hide}) {}

 private:
  void OnOpen() override {
    if (const auto sideMenu = FindComponent<SandwichPanelController>()) sideMenu->OnHideAchivementNotification(false);
  }
};

REGISTER_COMPONENT(AchivementPanel, UIView);

}  // namespace pan
