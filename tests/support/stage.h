#pragma once

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"

namespace pan {

/// The engine alone, headless, for tests that bring their own small scene. The shipped templates are there too.
class StageTest : public testing::Test {
 protected:
  /// Makes `body` the only scene, and steps one frame so that it has started.
  Node& Show(std::string_view body) {
    const std::string name = fmt::format("Test{}", ++shown);
    Define(fmt::format("<Scene name=\"{}\">{}</Scene>", name, body));
    const Ref<Scene> scene = Scenes::Get().Load(name);
    Step();
    return scene->Root();
  }
  static void Define(std::string xml) { SceneLibrary::Get().Add("test.xml", std::move(xml)); }

  void Step(int frames = 1) {
    while (frames-- > 0) application.Step(kFrame);
  }
  void Run(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame))); }

  static constexpr double kFrame = 1.0 / 60;
  Application application;

 private:
  int shown = 0;
};

}  // namespace pan
