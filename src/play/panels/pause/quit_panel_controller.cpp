#include "core/panels/ui_view.h"
#include "engine/application.h"
#include "engine/scene/registry.h"

namespace pan {

/// Asks whether to close the game, when the back key has nothing else to close.
class QuitPanelController final : public UIView {
 public:
  QuitPanelController() : UIView({.closeDelay = 0.2}) {}

  void OnClickQuit() {
    if (IsOpen()) Application::Get().RequestQuit();
  }
  HANDLERS(OnClickQuit)
};

REGISTER_COMPONENT(QuitPanelController, UIView);

}  // namespace pan
