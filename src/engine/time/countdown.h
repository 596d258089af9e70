#pragma once

#include "engine/time/time.h"

namespace pan {

/// Game time that its owner counts off frame by frame, for a cycle that it may also hold still: a station's cooking,
/// or the time that a ready dish keeps. It counts whole ticks.
///
/// A turn begun in the frame in which the last one ran out takes over what that one ran over, so turns back to back
/// keep their length to the tick however the frames fall. A turn never counts the frame in which it began, so it
/// never ends early.
class Countdown {
 public:
  /// Begins a turn of `seconds`.
  void Start(double seconds);
  /// Counts off this frame's game time. Returns whether the turn has run out; it stays so until the next `Start`.
  bool Run();

  bool IsOver() const { return left <= 0; }
  /// Never below zero.
  float SecondsLeft() const { return left > 0 ? static_cast<float>(Time::ToSeconds(left)) : 0; }
  /// From 0 as the turn begins to 1 as it runs out.
  float Share() const;

 private:
  Ticks length = 0;
  Ticks left = 0;
  int64_t startFrame = -1;
  int64_t endFrame = -1;
};

}  // namespace pan
