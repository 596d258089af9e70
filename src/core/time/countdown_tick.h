/// When a countdown's text changes: as the whole seconds left go down.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace pan {

/// A countdown that asks each frame redraws exactly when the whole seconds left change, so that it ticks once a second
/// from its first frame and two labels of one stamp (a button and its panel) always read the same.
class CountdownTick {
 public:
  /// The whole seconds that a countdown shows: truncated, never below 0.
  static long long Shown(double secondsLeft) { return static_cast<long long>(std::floor(std::max(secondsLeft, 0.0))); }

  /// True at the first call and whenever the whole seconds left differ from those of the last true call.
  bool Due(double secondsLeft) {
    const long long shown = Shown(secondsLeft);
    if (last == shown) return false;
    last = shown;
    return true;
  }

  /// The next call is due whatever it is given, as after a label was rewritten by other means.
  void Reset() { last.reset(); }

  /// The real seconds to just past the next whole second of the wall clock. A countdown that waits this long between
  /// its redraws redraws once a wall second and never drifts, where a wait of one second would end a frame late each
  /// time and skip a second about once a minute.
  static double ToNextWallSecond();

 private:
  std::optional<long long> last;
};

}  // namespace pan
