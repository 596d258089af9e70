#pragma once

#include "engine/scene/component.h"

namespace pan {

/// Plans the reminders that the device shows while the game is closed.
class PushNotification final : public Component {
 public:
  /// Replaces all earlier reminders, once a run.
  void SetUpNotification();

 private:
  void Start() override;
  void OnApplicationQuit() override { SetUpNotification(); }

  bool hasInit = false;
};

}  // namespace pan
