#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"

namespace pan {

/// Game time follows the time scale; real time does not.
enum class Clock : uint8_t { Game, Real };
ENUM_NAMES(Clock, Game, Real);

/// A count of ticks, the clocks' unit.
using Ticks = int64_t;

/// The frame clocks, in seconds since the application started. They stand still during a frame.
///
/// They count whole ticks, which divide a second by every usual frame rate (24, 25, 30, 50, 60, 90, 120, 144 and 240 a
/// second) without remainder. A frame's length is then exact, and so is any sum of frames: three seconds of frames at
/// 60 a second are three seconds to the tick, where a sum of floats would fall a little short or run a little over.
/// Compare times in ticks; seconds are for showing and for speeds.
class Time : public Service<Time> {
 public:
  /// A longer frame counts as this long, so a stall cannot skip a phase.
  static constexpr double kMaxStep = 0.1;
  static constexpr Ticks kTicksPerSecond = 9'000'000;

  static double Now(Clock clock = Clock::Game) { return ToSeconds(TicksNow(clock)); }
  /// Worked out once a frame: every moving thing asks for it.
  static float Delta(Clock clock = Clock::Game) { return Get().deltaSeconds[static_cast<int>(clock)]; }
  static Ticks TicksNow(Clock clock = Clock::Game) { return Get().now[static_cast<int>(clock)]; }
  static Ticks TicksDelta(Clock clock = Clock::Game) { return Get().delta[static_cast<int>(clock)]; }
  static int64_t Frame() { return Get().frame; }

  /// A length of time, counted to the microsecond first: a duration written as a float, such as 0.2f or 6 * 0.7f,
  /// is a few millionths off, and would otherwise end a tick after the frame that it was meant for.
  static Ticks ToTicks(double seconds);
  static double ToSeconds(Ticks ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

  /// One scale for the whole application: the last writer wins, and it outlasts scene changes. It reads 0 while
  /// anything holds the game.
  static float Scale() { return IsHeld() ? 0 : Get().scale; }
  static void SetScale(float scale) { Get().scale = scale > 0 ? scale : 0; }

  /// Stops game time until `holder` lets go or is gone, whatever scale is set meanwhile: for what needs the player's
  /// whole attention. When the last hold goes, time runs at the scale that was set last. Holding twice is once.
  static void Hold(Object& holder);
  static void LetGo(Object& holder);
  /// Whether anything but `other` holds the game.
  static bool IsHeld(const Object* other = nullptr);
  /// Slow motion in the background needs far fewer than 60 poses a second to look smooth, and what does not change
  /// costs nothing to draw. Whether this frame is one for something paced at `perSecond` poses a second: every frame
  /// when that is 0 or pacing is off. Things paced alike change on the same frames.
  static bool OnBeat(float perSecond, Clock clock = Clock::Game);
  /// How long from now until the clock reaches the next beat for `perSecond` poses a second.
  static double UntilBeat(float perSecond, Clock clock = Clock::Game);
  /// On for a window. Off, as for the lab and the tests, every frame is a beat, so that no picture depends on it.
  static void SetPaced(bool paced) { Get().paced = paced; }
  static bool IsPaced() { return Get().paced; }

  void Advance(double realSeconds);

 private:
  bool paced = false;
  Ticks now[2] = {};
  Ticks delta[2] = {};
  float deltaSeconds[2] = {};
  float scale = 1;
  std::vector<Ref<Object>> holders;
  int64_t frame = 0;
};

}  // namespace pan
