/// The pictures that stand for a stage's goal, limit and rule wherever they are shown. `None` has none.
#pragma once

#include "core/content/level_data.h"
#include "engine/render/picture.h"

namespace pan {

Picture IconOf(StageGoal goal);
Picture IconOf(StageLimit limit);
Picture IconOf(StageRule rule);

}  // namespace pan
