#include "core/player/data_controller.h"
#include "core/prefs.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "platform/device.h"

namespace pan {

/// Prints the game's version, and the player's paying class once there is a player.
class EnableVersionApp final : public Component {
  static constexpr double kDelay = 0.2;

  void Start() override {
    After(kDelay, [this] { Show(); });
  }

  void Show() {
    std::string text = "Ver " + Device::Get().Facts().appVersion;
    if (DataController::instance) text += "_" + prefs::kPayingType.Get();
    txtVersion->SetText(text);
  }

  Ref<Label> txtVersion;
  FIELDS(txtVersion)
};

REGISTER_COMPONENT(EnableVersionApp, Component);

}  // namespace pan
