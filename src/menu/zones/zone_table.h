/// How restaurants, keys and chests add up to the four zones, and which of them the main menu shows.
#pragma once

#include <array>

#include "core/content/level_id.h"
#include "engine/data/preferences.h"

namespace pan {

struct Zone {
  /// The restaurants before it, and its own.
  int offset = 0;
  int restaurants = 0;
  int keysRequired = 0;
  /// The chests before it.
  int chestBase = 0;

  /// A restaurant's place in the zone, from 0; out of range for one of another zone.
  constexpr int PositionOf(int chapter) const { return chapter - offset - 1; }
  constexpr int ChapterAt(int position) const { return offset + position + 1; }
  constexpr int LastChapter() const { return offset + restaurants; }
  constexpr bool Holds(int chapter) const { return chapter > offset && chapter <= LastChapter(); }
};

inline constexpr std::array kZoneTable{
    Zone{.offset = chapterStartOfZone[0], .restaurants = 4, .keysRequired = 0, .chestBase = 0},
    Zone{.offset = chapterStartOfZone[1], .restaurants = 4, .keysRequired = 125, .chestBase = 14},
    Zone{.offset = chapterStartOfZone[2], .restaurants = 5, .keysRequired = 265, .chestBase = 32},
    Zone{.offset = chapterStartOfZone[3], .restaurants = 4, .keysRequired = 435, .chestBase = 53},
};
constexpr int kZoneCount = kZoneTable.size();
constexpr int kNoZone = -1;

namespace prefs {
/// Read it through `ShownZoneIndex`.
inline const IntPref kZoneIndex{"zone_index", kNoZone};
}  // namespace prefs

/// The zone that the main menu shows; `kNoZone` before one was chosen, or when the stored one does not exist.
inline int ShownZoneIndex() {
  const int index = prefs::kZoneIndex.Get();
  return index >= 0 && index < kZoneCount ? index : kNoZone;
}

/// The first zone stands in for none.
inline const Zone& ShownZone() { return kZoneTable.at(std::max(ShownZoneIndex(), 0)); }

/// The furthest zone that so many keys open.
constexpr int ZoneReachedWith(int keys) {
  int index = kZoneCount - 1;
  while (index > 0 && keys < kZoneTable.at(index).keysRequired) --index;
  return index;
}

/// The zone that a first visit to the menu opens, from the first restaurant that the player's keys have yet to open
/// (the last one when all are open). A player who has opened the third zone's last restaurant but not the fourth zone's
/// first is already shown the fourth zone, where the keys are heading.
constexpr int OpeningZoneFor(int firstLocked) {
  constexpr std::array kLastFirstLockedOfZone{5, 9, 13};
  int index = 0;
  while (index < std::ssize(kLastFirstLockedOfZone) && firstLocked > kLastFirstLockedOfZone.at(index)) ++index;
  return index;
}

/// Stores the zone and loads the main menu afresh, with no restaurant open and no level just won.
void EnterZone(int zoneIndex);

}  // namespace pan
