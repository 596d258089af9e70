#pragma once

#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace pan {

/// How a reward flies along its curve: coins and icons to the bars, covers and snapshots to their buttons.
struct CurveFlight {
  /// The share of the way covered each second of game time.
  float speed = 2;
  /// It lands once this close to the target, or at the curve's end however long a frame takes.
  float landingRadius = 0.3_wu;
  /// The scale falls by this over the whole way; at 0 the scale is left to the caller.
  float shrink = 0;
};

/// The control point of a swing from `from` to `to`: halfway across, `bulge` further left, and a third of the way up.
Vec2 SwingControl(Vec2 from, Vec2 to, float bulge = 0);

/// Moves `node` along the curve that bulges towards `control` until it lands at `to`.
Routine FlyAlongCurve(Ref<Node> node, Vec2 control, Vec2 to, CurveFlight how);

/// Swings an icon to a point of the world, in half a second of game time at speed 1, and destroys it there.
Routine IMove(Ref<Node> icon, Vec2 target, float speed);

}  // namespace pan
