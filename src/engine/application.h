#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/service.h"
#include "engine/base/signal.h"
#include "engine/input/events.h"
#include "engine/time/date_time.h"

namespace pan {

struct ApplicationOptions {
  /// Without one, the player's files go in a folder that is thrown away.
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  /// Where a simulated wall clock starts. Without one it is the system's.
  std::optional<ZonedTime> clock;
  /// The output's size in pixels.
  Vec2 screen{1920, 1080};
  bool sound = false;
};

/// One run of the engine: it owns every engine service and steps them in order. It knows no window, so the same code
/// runs on a desktop and headless; whoever drives it pushes events in and asks the `Renderer` for frames.
class Application : public Service<Application> {
 public:
  /// Throws a message for the player when the data folder cannot be used.
  explicit Application(const ApplicationOptions& options = {});
  ~Application();

  void Push(const InputEvent& event);

  /// One frame that took `seconds`. While paused, only the wall clock moves.
  void Step(double seconds);

  bool IsPaused() const { return paused; }
  /// As closing the window does.
  void RequestQuit() { quitRequested = true; }
  bool WantsToQuit() const { return quitRequested; }

  /// Tells the components, then destroys every node. The destructor does so if nobody has.
  void Quit();

  /// Raised in each frame after input and before updates: the place to deliver answers from outside.
  Signal<> frameBegan;
  /// Raised after the components have heard of it.
  Signal<bool> pauseChanged;
  Signal<> quitting;

 private:
  struct Services;

  void SetPaused(bool value);
  void Settle();

  std::unique_ptr<Services> services;
  bool paused = false;
  bool quitRequested = false;
  bool hasQuit = false;
};

}  // namespace pan
