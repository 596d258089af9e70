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

  /// The real seconds until the shown value changes, for a countdown that waits between its redraws.
  static double UntilNext(double secondsLeft) {
    if (secondsLeft <= 0) return 1;
    const double fraction = secondsLeft - std::floor(secondsLeft);
    return fraction > 0 ? fraction : 1;
  }

 private:
  std::optional<long long> last;
};

}  // namespace pan
