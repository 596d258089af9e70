#pragma once

#include <optional>
#include <utility>

#include "engine/time/time.h"

namespace pan {

/// Tells a second tap from a first, by game time.
struct DoubleTap {
  /// Notes a tap. Returns whether it came within `window` of the one before.
  bool Register() {
    const std::optional<double> before = std::exchange(clickTimeStamp, Time::Now());
    return before && Time::Now() - *before < window;
  }

  static constexpr float kUsualWindow = 0.5;

  float window = kUsualWindow;
  std::optional<double> clickTimeStamp;
};

}  // namespace pan
