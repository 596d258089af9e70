/// Arithmetic on figures from saves and servers, which may be anything.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace pan {

/// `value` without its fraction, or the nearest int when it is out of range.
inline int SaturatingInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int SaturatingAdd(int a, double b) { return SaturatingInt(a + b); }

}  // namespace pan
