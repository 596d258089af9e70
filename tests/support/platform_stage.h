#pragma once

#include "engine/data/files.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/scene/screen.h"
#include "platform/platform.h"
#include "platform/scripted/script.h"
#include "support/calls.h"
#include "support/stage.h"
#include "support/temp_folder.h"

namespace pan {

/// The engine with the scripted outside services, and no game.
class PlatformStageTest : public StageTest {
 protected:
  PlatformStageTest() {
    application.frameBegan.Connect([this] {
      if (platform) platform->Update();
    });
  }
  ~PlatformStageTest() override { application.Quit(); }

  /// Starts the services, anew if they were running. `remote` is the text of the remote configuration's file.
  void StartPlatform(std::string_view settings = "{}", std::string_view remote = "") {
    platform.reset();
    platform.emplace(PlatformOptions{.settingsFile = WriteFile("settings.json", settings),
                                     .remoteFile = remote.empty() ? "" : WriteFile("remote.json", remote),
                                     .scripted = true});
  }
  std::filesystem::path WriteFile(const std::string& name, std::string_view bytes) {
    ReplaceFile(files.path / name, bytes);
    return files.path / name;
  }

  /// Steps until no request is under way and the answers have been delivered.
  void AwaitAnswers() {
    do {
      Http::Get().Wait(10);
      Step(2);
    } while (Http::Get().PendingCount() > 0);
  }

  /// Taps the topmost target whose path ends so, and steps until the services have answered.
  void Tap(std::string_view path) {
    for (const Input::Reachable& reachable : Input::ReachableTargets()) {
      if (!reachable.target->node.Path().ends_with(path)) continue;
      const Vec2 pixel = Screen::ToPixels().Apply(reachable.point);
      application.Push(PointerEvent{PointerEvent::Phase::Down, pixel});
      application.Push(PointerEvent{PointerEvent::Phase::Up, pixel});
      return Step(3);
    }
    ADD_FAILURE() << "no tap reaches " << path;
  }
  void PressBack() {
    application.Push(KeyEvent{Key::Back, true});
    application.Push(KeyEvent{Key::Back, false});
    Step();
  }

  TempFolder files;
  std::optional<Platform> platform;
};

}  // namespace pan
