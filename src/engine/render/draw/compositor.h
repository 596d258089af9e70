#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw/draw_list.h"

namespace pan {

/// Draws `list` with the processor alone. `target` is given the list's size, and keeps its memory if it has it already.
void Composite(const DrawList& list, Bitmap& target);

}  // namespace pan
