/*
 * Replaces the active scene with another while a third, the loading scene, covers the gap.
 * `LoadScene` checks the request and starts `Swap`, whose task also serves as the busy flag.
 * `Swap` loads the cover, unloads the old scene, loads the next one and then removes the cover.
 * Since it is spread over many frames, it tests its references again after waiting.
 */
#include "core/scenes/scene_controller.h"

#include "core/player/data_controller.h"
#include "core/scenes/loading_scene_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "services/analytics/qbx_controller.h"

namespace pan {
namespace {

constexpr float kBarWhileUnloading = 0.45;
constexpr float kBarWhileLoading = 0.9;
constexpr double kSettleSeconds = 0.1;

}  // namespace

REGISTER_COMPONENT(SceneController, Component);

void SceneController::LoadScene(const std::string& sceneName, bool saveData) {
  if (saveData) DataController::instance->SaveData(false);
  if (IsLoading()) return Log::Info("not going to \"{}\": a scene is already loading", sceneName);
  // Restaurants name their scenes in content, which may be remote.
  if (!SceneLibrary::Get().HasScene(sceneName)) return Log::Warning("there is no scene \"{}\"", sceneName);
  QBXController::instance->LogScene(sceneName);
  swap = StartRoutine(Swap(sceneName));
}

// Takes the name by value, because the routine goes on after the caller's string may be gone.
Routine SceneController::Swap(std::string sceneName) {
  Scenes& scenes = Scenes::Get();
  const Ref<Scene> old = scenes.Active();
  const Ref<Scene> loading = scenes.LoadAdditive("Loading");
  co_await WaitUntil([&] { return loading->IsLoaded(); });

  const auto screen = loading->Root().GetInChildren<LoadingSceneController>();
  if (old) scenes.Unload(*old);
  screen->UpdateLoadingBar(kBarWhileUnloading);
  // The reference turns empty once the old scene is gone, so the next scene starts to load only
  // after that.
  co_await WaitUntil([&] { return !old; });
  // A scene that was loaded singly in the meantime has taken the loading screen's place, and keeps it.
  if (!screen) co_return;

  const Ref<Scene> next = scenes.LoadAdditive(sceneName);
  screen->UpdateLoadingBar(kBarWhileLoading);
  // A next scene that has itself been removed also ends the wait, which would otherwise never
  // finish.
  co_await WaitUntil([&] { return !next || next->IsLoaded(); });

  if (next) scenes.SetActive(*next);
  if (screen) screen->UpdateLoadingBar(1);
  co_await WaitReal(kSettleSeconds);
  if (!screen) co_return;
  // Comes before the unload, since the curtain must leave the loading scene before that scene
  // goes.
  screen->FadeAway();
  scenes.Unload(*loading);
}

}  // namespace pan
