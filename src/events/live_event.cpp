/*
 * Loads an event's settings and gives the length of a player's period, which is 20 days when the
 * settings state 0.
 */
#include "events/live_event.h"

#include "core/remote/content_source.h"
#include "core/time/time_stamp.h"
#include "engine/base/log.h"

namespace pan {

int LiveEvent::GetTimeForLimitEvent() const {
  constexpr int kDefaultLength = 20 * kSecondsPerDay;
  return settings.time != 0 ? settings.time : kDefaultLength;
}

void LiveEvent::LoadSettings(const ContentSource& source) {
  settings = source.Parse<LiveEventData>();
  // An absent level falls back to defaultLevel, so only a stated but unreadable one warns.
  if (!StatedLevel()) Log::Warning("the level of {} cannot be read, so its event stays off", source.key);
}

}  // namespace pan
