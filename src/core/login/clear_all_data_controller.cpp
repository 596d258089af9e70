/*
 * Shows the no-internet panel under the scene root when yes is pressed offline; this handler does
 * not close the view.
 */
#include "core/login/clear_all_data_controller.h"

#include "engine/scene/registry.h"
#include "platform/reachability.h"

namespace pan {

REGISTER_COMPONENT(ClearAllDataController, UIView);

void ClearAllDataController::OnClickYes() {
  if (!Reachability::Get().IsOnline()) noInternetPanel.Instantiate(node.SceneRoot());
}

}  // namespace pan
