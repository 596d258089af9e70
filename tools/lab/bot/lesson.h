#pragma once

#include "lab/driver.h"

namespace pan::lab {

/// While the scene's step tutorial runs, taps only what its hand points at, as a new player does. Returns the number of
/// panels tapped through, 0 in a level without one.
int FollowLesson(Driver& driver);

}  // namespace pan::lab
