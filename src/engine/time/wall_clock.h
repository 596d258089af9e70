#pragma once

#include <optional>

#include "engine/base/service.h"
#include "engine/time/date_time.h"

namespace pan {

/// The date and time of day: the system's, or a simulated one that makes a run repeatable.
class WallClock : public Service<WallClock> {
 public:
  /// With a `start`, the clock stands there, in that zone, and moves only by `Update` and `Skip`.
  explicit WallClock(std::optional<ZonedTime> start = std::nullopt) : start(start) {}

  static DateTime UtcNow();
  static DateTime LocalNow() { return ToLocal(UtcNow()); }
  static DateTime ToLocal(DateTime utc);
  static DateTime ToUtc(DateTime local);
  /// Local time less UTC, now.
  static TimeSpan ZoneOffset();

  /// Once a frame, with the real time that the frame took.
  void Update(double realSeconds);
  /// Sets either kind of clock forwards, or backwards.
  void Skip(double seconds) { shift = shift + TimeSpan::FromSeconds(seconds); }

 private:
  TimeSpan OffsetAt(DateTime utc) const;

  std::optional<ZonedTime> start;
  TimeSpan shift;
};

}  // namespace pan
