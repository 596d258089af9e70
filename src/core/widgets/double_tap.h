#pragma once

#include <optional>

#include "engine/time/time.h"

namespace pan {

/// Tells a second tap from a first, by game time. Stations, dishes and buttons that must not open twice share it.
struct DoubleTap {
  /// Whether a tap now would come within `window` of the last one noted.
  bool IsSecond() const { return clickTimeStamp && Time::Now() - *clickTimeStamp < window; }

  /// Notes a tap. Returns whether it came within `window` of the one before.
  bool Register() {
    const bool isSecond = IsSecond();
    clickTimeStamp = Time::Now();
    return isSecond;
  }

  static constexpr float kUsualWindow = 0.5;

  float window = kUsualWindow;
  std::optional<double> clickTimeStamp;
};

}  // namespace pan
