#pragma once

#include "core/panels/ui_controller.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "support/player_test.h"

namespace pan {

/// A loaded player, and a scene of the test's own in place of the game's.
class PanelTest : public PlayerTest {
 protected:
  /// Makes `body` the only scene, and lets its panels appear.
  Node& Show(std::string_view body = "") {
    const std::string name = fmt::format("Test{}", ++shown);
    SceneLibrary::Get().Add("test.xml", fmt::format("<Scene name=\"{}\">{}</Scene>", name, body));
    const Ref<Scene> scene = Scenes::Get().Load(name);
    driver->Wait(0.5);
    return scene->Root();
  }

  static UIController& Frame() { return *UIController::instance; }

 private:
  int shown = 0;
};

}  // namespace pan
