/// What the figures share: the screens they measure, and drawing a frame as the window does.
#pragma once

#include "lab/driver.h"

namespace pan::lab {

/// The burger grill at its last level has the most stations and dishes.
constexpr int kBusiestKitchen = 4;

/// The next frame at the screen's size, drawn by the processor as a window without a graphics card would.
void DrawScreenFrame();

/// The last level of that restaurant, with everything upgraded.
void EnterLastLevel(Driver& driver, int chapter);

}  // namespace pan::lab
