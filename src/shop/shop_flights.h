/// Props that carry what was bought from its row to the counter that it lands on.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace pan {

/// Two legs: out to a scattered point, then home to the icon. Each prop that lands calls `landed`.
struct ScatterFlight {
  int pieces = 5;
  /// How far from the row each prop scatters, in x and in y.
  float spread = 40.5f;
  double outSeconds = 0.5;
  /// Added to the out and home legs for each further prop.
  double stagger = 0.06;
  bool staggersOut = true;
  double homeSeconds = 0.25;
};
void FlyScattered(const Template& prop, const Node& from, Node& icon, ScatterFlight how,
                  std::function<void()> landed = {});

/// One swing along a curve for each prop, each starting from a point scattered below and left of the row.
void FlyCurved(const Template& prop, const Node& from, Node& icon, int pieces);

/// The in-level shop's flight, on real time, since the level stands frozen under it: each prop appears about the
/// middle of the screen, holds a moment, and swings to the icon.
void FlyCurvedInLevel(const Template& prop, Node& icon, int pieces);

/// The pop of an icon when a prop lands on it, `seconds` after `stamp` on the game clock.
void PulseIcon(Node& icon, double stamp);

}  // namespace pan
