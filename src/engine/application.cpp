#include "engine/application.h"

#include "engine/audio/mixer.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/data/crash_report.h"
#include "engine/data/data_folder.h"
#include "engine/data/localization.h"
#include "engine/data/preferences.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/time/wall_clock.h"

namespace pan {

/// Each service may use those above it until it is destroyed.
struct Application::Services {
  explicit Services(const ApplicationOptions& options)
      : folder(options.dataFolder),
        wallClock(options.clock),
        mixer(options.sound ? Mixer::Output::SoundCard : Mixer::Output::Silent) {}

  DataFolder folder;
  Preferences preferences{folder};
  WallClock wallClock;
  Localization localization;
  Time time;
  Screen screen;
  Mixer mixer;
  Http http;
  Renderer renderer;
  Input input;
  Scheduler scheduler;
  Lifecycle lifecycle;
  SceneLibrary library;
  Scenes scenes;
};

Application::Application(const ApplicationOptions& options) {
  ResetPerRunValues();
  Random::Game() = Random(options.seed);
  services = std::make_unique<Services>(options);
  CrashReport::MentionLast(services->folder);
  services->screen.Resize(options.screen);
  services->library.AddShipped();
}

Application::~Application() { Quit(); }

void Application::Push(const InputEvent& event) {
  if (const auto* pause = std::get_if<PauseEvent>(&event)) SetPaused(pause->paused);
  if (const auto* resize = std::get_if<ResizeEvent>(&event)) services->screen.Resize({resize->width, resize->height});
  quitRequested |= std::holds_alternative<QuitEvent>(event);
  services->input.Push(event);
}

void Application::Step(double seconds) {
  Services& all = *services;
  all.wallClock.Update(seconds);
  all.preferences.Update(seconds);
  all.folder.Update(seconds);
  if (paused) {
    all.folder.Commit();
    return all.http.Wait(0);  // Requests go on; their callbacks wait.
  }

  all.time.Advance(seconds);
  Guarded([&] { all.input.Update(); });
  all.http.Poll();
  frameBegan.Emit();
  all.lifecycle.StartPending();
  all.lifecycle.Update();
  all.scheduler.Update();
  Settle();
  if (all.scenes.ApplyChanges()) Settle();
  all.lifecycle.LateUpdate();
  // Drawing and tapping read the world transforms; only what moved this frame, and what hangs under it, is visited.
  for (const auto& root : all.scenes.Roots()) root->Place();
  all.folder.Commit();
}

// Whatever was made or destroyed in this frame is so before it is drawn.
void Application::Settle() {
  services->lifecycle.StartPending();
  services->lifecycle.DestroyPending();
}

void Application::SetPaused(bool value) {
  if (std::exchange(paused, value) == value) return;
  services->mixer.SetSuspended(paused);
  for (const auto& root : services->scenes.Roots()) Lifecycle::AnnouncePause(*root, paused);
  pauseChanged.Emit(paused);
  if (paused) services->preferences.Flush();
  services->folder.Commit();
  // Going to the background is a moment to have everything on the disk: a change that it refused is tried at once.
  if (paused) services->folder.TryAgain();
}

void Application::Quit() {
  if (std::exchange(hasQuit, true)) return;
  for (const auto& root : services->scenes.Roots()) Lifecycle::AnnounceQuit(*root);
  quitting.Emit();
  services->scenes.Clear();
}

}  // namespace pan
