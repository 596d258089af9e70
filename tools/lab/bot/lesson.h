#pragma once

#include "core/content/level_id.h"
#include "engine/data/value.h"
#include "lab/driver.h"

namespace pan::lab {

/// Puts a player who has just reached `level` into its lesson scene, as a first visit from the level list does, with
/// the items that the lesson hands out, and
/// steps until the kitchen has started.
void EnterLesson(Driver& driver, LevelId level);
/// While the scene's step tutorial runs, taps only what its hand points at, as a new player does. Returns the number of
/// panels tapped through, 0 in a level without one.
int FollowLesson(Driver& driver);
/// The same, up to the panel of that step, which it leaves up.
void OpenLessonStep(Driver& driver, int step);
/// The number of steps of the lesson that the scene holds, once it has started; 0 without one.
int LessonSteps(Driver& driver);
/// The step tutorial that runs, if any: its open step (-1 between panels) and what the hand points at.
Value DescribeLesson();

}  // namespace pan::lab
