#pragma once

#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace pan {

/// Swings an icon to a point of the world, in half a second of game time at speed 1, and destroys it there.
Routine IMove(Ref<Node> icon, Vec2 target, float speed);

}  // namespace pan
