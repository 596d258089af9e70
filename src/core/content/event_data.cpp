/*
 * Offers a seasonal pack while its dates, its switch and the player's progress all allow it.
 */
#include "core/content/event_data.h"

#include "core/content/level_id.h"

namespace pan {

bool EventSetting::IsOffered() const { return Window().IsOpenNow() && eventPack && LevelId{chapter, level}.IsPassed(); }

}  // namespace pan
