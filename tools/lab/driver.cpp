#include "lab/driver.h"

#include <cstdlib>

#include "app/game.h"
#include "core/panels/ui_view.h"
#include "core/remote/firebase_service_controller.h"
#include "engine/data/data_folder.h"
#include "engine/net/http.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/screen.h"
#include "engine/time/wall_clock.h"
#include "lab/bench.h"

namespace pan::lab {
namespace {

constexpr int kDragFrames = 12;

std::filesystem::path MakeScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "panmelody-lab-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("cannot make {}", pattern);
  return pattern;
}

}  // namespace

Driver::Driver(DriverOptions given) : options(std::move(given)), ownsData(options.data.empty()) {
  const std::optional<ZonedTime> clock = DateTime::ParseIso(options.clock);
  if (!clock) throw Error("--clock: \"{}\" is not a time like {}", options.clock, DriverOptions().clock);
  if (ownsData) options.data = MakeScratchFolder();
  Launch(*clock);
}

Driver::~Driver() {
  game.reset();
  std::error_code ignored;
  if (ownsData) std::filesystem::remove_all(options.data, ignored);
}

void Driver::Launch(ZonedTime clock) {
  game = std::make_unique<Game>(GameOptions{
      .application = {.dataFolder = options.data, .seed = options.seed++, .clock = clock, .screen = options.size},
      .platform = {.settingsFile = options.settings,
                   .remoteFile = options.remote,
                   .scripted = true,
                   .deviceId = options.device,
                   .offline = options.offline},
      .language = options.language,
  });
  hasFetchEnded = false;
  hasStarted = false;
  FirebaseServiceController::instance->fetchEnded.Connect([this] { hasFetchEnded = true; });
  Step();
}

void Driver::AwaitRemoteConfig() {
  constexpr double kFetchPatience = 10;
  StepUntil([this] { return hasFetchEnded; }, kFetchPatience);
}

void Driver::Restart() {
  const ZonedTime now{WallClock::LocalNow(), WallClock::ZoneOffset()};
  game.reset();
  Launch(now);
}

void Driver::Step(int frames) {
  for (; frames > 0; --frames) StepBy(kFrame);
}

void Driver::StepBy(double frame) {
  // A real server takes real time, so frames do too while it is being asked.
  if (Http::Get().PendingCount() > 0) Http::Get().Wait(frame);
  // The disk, too: what a frame asked it to write is there by the next, whose step then goes the same way each run.
  DataFolder::Get().Await();
  if (stepping) stepping();
  const double seconds = SecondsTaken([this, frame] { game->application.Step(frame); });
  if (stepped) stepped(seconds);
}

void Driver::Wait(double seconds) {
  // Whole frames, rounded up, but not for a wait within a thousandth of a frame of a whole number of them: 0.0166667,
  // a frame written to six places, is one frame.
  constexpr double kWithin = 1e-3;
  Step(static_cast<int>(std::ceil(std::clamp(seconds / kFrame - kWithin, 0.0, 1e9))));
}

bool Driver::StepUntil(const std::function<bool()>& condition, double limit) {
  for (double waited = 0; !condition(); waited += kFrame) {
    if (waited >= limit) return false;
    Step();
  }
  return true;
}

void Driver::Until(std::string_view what, double limit) {
  // A scene's name is answered by the scene alone: the map has a node named like each kitchen.
  const bool isScene = SceneLibrary::Get().HasScene(what);
  if (StepUntil([&] { return SceneName() == what || (!isScene && Sees(what)); }, limit)) return;
  throw Error("\"{}\" did not appear in {} s; the scene is \"{}\"", what, limit, SceneName());
}

void Driver::Until(const std::function<bool()>& condition, double limit) {
  if (!StepUntil(condition, limit)) throw Error("waited {} s in vain; the scene is \"{}\"", limit, SceneName());
}

void Driver::Skip(double seconds) { WallClock::Get().Skip(seconds); }

void Driver::Push(const InputEvent& event) {
  game->application.Push(event);
  Step();
}

void Driver::Point(PointerEvent::Phase phase, Vec2 world) {
  Push(PointerEvent{.phase = phase, .pixel = Screen::ToPixels().Apply(world)});
}

void Driver::Tap(std::string_view what) {
  // A panel that has just opened takes no tap for a moment; a player aims only once it has grown into sight.
  if (!FindTarget(what)) StepUntil([&] { return FindTarget(what).has_value(); }, UIView::kOpeningHold + kFrame);
  const std::optional<Sight> target = FindTarget(what);
  if (!target) throw Error("no tap reaches \"{}\" in \"{}\"", what, SceneName());
  TapAt(target->point);
}

void Driver::TapWhenReady(std::string_view what, double limit) {
  // It must stand still, or it may slip from under the finger. A card that pops in with an overshoot halts for a frame
  // at its turn, a few pixels wide, and shrinks away before the finger lifts; a button that wobbles in place keeps the
  // point under the finger. So each of the last frames must still hold the point that the frame before would tap.
  std::optional<Sight> last;
  int heldFrames = 0;
  const auto isSteady = [&] {
    const std::optional<Sight> before = std::exchange(last, FindTarget(what));
    const bool isHeld = before && last && last->rect.Contains(before->point);
    heldFrames = isHeld ? heldFrames + 1 : 0;
    return heldFrames >= kSteadyFrames && Distance(before->rect.min, last->rect.min) < 2;
  };
  StepUntil(isSteady, limit);
  Tap(what);
}

void Driver::TapAt(Vec2 world) {
  Point(PointerEvent::Phase::Down, world);
  Point(PointerEvent::Phase::Up, world);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Point(PointerEvent::Phase::Down, from);
  for (int i = 1; i <= kDragFrames; ++i) Point(PointerEvent::Phase::Move, Lerp(from, to, 1.f * i / kDragFrames));
  Point(PointerEvent::Phase::Up, to);
}

void Driver::Back() { Press(Key::Back); }

void Driver::Press(Key key) {
  Push(KeyEvent{key, true});
  Push(KeyEvent{key, false});
}

void Driver::Type(std::string text) { Push(TextEvent{std::move(text)}); }

bool Driver::IsAtLaunch() const { return !hasStarted && (SceneName() == "Logo" || SceneName() == "Login"); }

void Driver::Start() {
  hasStarted = true;
  Until("Login");
  constexpr double kConsentAsked = 0.6;
  Wait(kConsentAsked);
  if (CanTap("Agree")) Tap("Agree");
  TapWhenReady("Play");
  // A notice that the save could not be read waits for the player, over the login.
  Until([this] {
    return (SceneName() != "Login" && SceneName() != "Loading" && !Sees("Loading")) || Sees("SaveSetAsideNotice");
  });
}

}  // namespace pan::lab
