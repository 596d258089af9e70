#pragma once

#include "engine/base/ref.h"
#include "engine/time/routine.h"

namespace pan {

class ScrollView;

/// Glides a list of a dozen entries in two columns to its top or its bottom, whichever shows that entry.
Routine ScrollToEntry(Ref<ScrollView> list, int index);

}  // namespace pan
