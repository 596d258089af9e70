#pragma once

#include <cstdint>

#include "engine/base/fields.h"
#include "engine/base/service.h"

namespace pan {

/// Game time follows the time scale; real time does not.
enum class Clock : uint8_t { Game, Real };
ENUM_NAMES(Clock, Game, Real);

/// The frame clocks, in seconds since the application started. They stand still during a frame.
class Time : public Service<Time> {
 public:
  /// A longer frame counts as this long, so a stall cannot skip a phase.
  static constexpr double kMaxStep = 0.1;

  static double Now(Clock clock = Clock::Game) { return Get().now[static_cast<int>(clock)]; }
  static float Delta(Clock clock = Clock::Game) { return Get().delta[static_cast<int>(clock)]; }
  static int64_t Frame() { return Get().frame; }

  /// One scale for the whole application: the last writer wins, and it outlasts scene changes.
  static float Scale() { return Get().scale; }
  static void SetScale(float scale) { Get().scale = scale > 0 ? scale : 0; }

  void Advance(double realSeconds);

 private:
  double now[2] = {};
  float delta[2] = {};
  float scale = 1;
  int64_t frame = 0;
};

}  // namespace pan
