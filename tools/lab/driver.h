#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/events.h"
#include "engine/time/date_time.h"

namespace pan {
class Game;
class Node;
}  // namespace pan

namespace pan::lab {

struct DriverOptions {
  /// Without one, a folder that lasts as long as the driver.
  std::filesystem::path data;
  std::filesystem::path settings;
  std::filesystem::path remote;
  uint64_t seed = 1;
  std::string clock = "2026-03-01T10:00:00+02:00";
  Vec2 size{1280, 720};
  /// Without one, the player's stored choice, or English.
  std::string language;
  /// Without one, "scripted-device".
  std::string device;
  /// Each launch begins unreachable, until `online on`.
  bool offline = false;
};

/// A label that the player can see, or something that a tap would reach. Places are in the world.
struct Sight {
  Ref<Node> node;
  std::string path;
  /// For a target, that of its first label.
  std::string text;
  Rect rect;
  /// Where a tap hits it.
  Vec2 point;
};

/// Plays the real game with no window, 1/60 s at a time, and acts on it only as a player or the device can. Whatever
/// cannot be done throws.
class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kPatience = 30;
  /// How many frames running a target must keep the point under the finger before `TapWhenReady` taps it.
  static constexpr int kSteadyFrames = 2;

  /// Launches the game and steps its first frame.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// A normal exit and a new launch, on the same data folder and at the same wall time.
  void Restart();
  const std::filesystem::path& DataPath() const { return options.data; }

  // Time

  void Step(int frames = 1);
  /// One frame that lasts that long, as in a window that draws a still screen at a slower pace.
  void StepBy(double frame);
  void Wait(double seconds);
  /// Steps until that scene is active, or, for a name that is not a scene's, that node or label text is visible.
  void Until(std::string_view what, double limit = kPatience);
  void Until(const std::function<bool()>& condition, double limit = kPatience);
  /// Moves the wall clock.
  void Skip(double seconds);
  /// If set, called before each frame.
  std::function<void()> stepping;
  /// If set, called after each frame with the real seconds that it took.
  std::function<void(double)> stepped;

  // Looking

  std::string SceneName() const;
  /// `what` is the end of a node's path, or a label's whole text.
  bool Sees(std::string_view what) const;
  /// Whether `Tap(what)` would reach something.
  bool CanTap(std::string_view what) const { return FindTarget(what).has_value(); }
  std::vector<Sight> Labels() const;
  std::vector<Sight> Targets() const;
  /// The names of the open panels, the top one last.
  std::vector<std::string> Panels() const;
  void Shot(const std::filesystem::path& file) const;

  // Acting

  /// `what` is the end of a target's path, or its label.
  void Tap(std::string_view what);
  /// Waits until a tap would reach it, as a player does while a panel opens, and taps.
  void TapWhenReady(std::string_view what, double limit = kPatience);
  void TapAt(Vec2 world);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  /// Down and up, as a keyboard does.
  void Press(Key key);
  void Type(std::string text);
  void Push(const InputEvent& event);
  void Background() { Push(PauseEvent{true}); }
  void Foreground() { Push(PauseEvent{false}); }

  /// Gets through the logo and login scenes by taps, and waits for the scene that follows.
  void Start();
  /// Whether this launch is still on its logo or login, with no `Start` asked for.
  bool IsAtLaunch() const;
  /// Steps until the launch's fetch of the remote configuration has ended, which the logo and login scenes leave time
  /// for, so that a command that enters a scene without `start` reads the `--remote` values too.
  void AwaitRemoteConfig();

 private:
  void Launch(ZonedTime clock);
  bool StepUntil(const std::function<bool()>& condition, double limit);
  std::optional<Sight> FindTarget(std::string_view what) const;
  void Point(PointerEvent::Phase phase, Vec2 world);

  DriverOptions options;
  bool ownsData = false;
  std::unique_ptr<Game> game;
  bool hasFetchEnded = false;
  bool hasStarted = false;
};

}  // namespace pan::lab
