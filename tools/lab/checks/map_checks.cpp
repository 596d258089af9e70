/*
 * Compares what the maps were built with to the restaurants' records, zone by zone. The chests
 * placed on a map must follow the chest ends of its restaurants, and the trail's entries must name
 * their levels in order. Both walks keep one running position over all restaurants of a zone, so a
 * single missing entry shifts, and reports, those after it.
 */
#include "core/player/data_controller.h"
#include "engine/scene/template.h"
#include "lab/content.h"
#include "menu/map/box_key_on_zone_controller.h"
#include "menu/map/button_level_zone_data_controller.h"
#include "menu/map/restaurant_collection.h"
#include "menu/zones/zone_table.h"

namespace pan::lab {
namespace {

/// A map has one chest for each segment of each of its restaurants, in order.
void CheckChests(int zoneIndex, Problems& problems) {
  const Zone& zone = kZoneTable.at(zoneIndex);
  const auto& chests = Template(fmt::format("ZoneMap{}", zoneIndex)).Inspect<RestaurantCollection>().listKeyBox;
  size_t place = 0;
  for (int chapter = zone.ChapterAt(0); chapter <= zone.LastChapter(); ++chapter) {
    const RestaurantData& restaurant = DataController::instance->RestaurantOf(chapter);
    for (const int end : restaurant.levelProgressLock) {
      // When the map runs out of chests, a null stands in for the rest: each is reported, and the
      // place still advances for the count at the end.
      const auto chest = place < chests.size() ? chests[place] : nullptr;
      // Only the chest that ends at the restaurant's last level may have isChangeRes set.
      const bool fits = chest && chest->chapter == chapter && chest->totalLevels == end &&
                        chest->numberKeyPreviousRes == restaurant.keyRequired &&
                        chest->isChangeRes == (end == restaurant.LevelCount());
      if (!fits) problems.Add("chest {} of zone {} is not that of level {}_{}", place, zoneIndex, chapter, end);
      ++place;
    }
  }
  // A zone's chests are numbered on from the zone before: with a base of 0 and 14 chests, the next
  // base must be 14. The last zone has no follower to compare with.
  const bool isCounted =
      zoneIndex + 1 == kZoneCount || zone.chestBase + std::ssize(chests) == kZoneTable.at(zoneIndex + 1).chestBase;
  if (place != chests.size() || !isCounted) problems.Add("zone {} has the wrong number of chests", zoneIndex);
}

void CheckTrail(int zoneIndex, Problems& problems) {
  int position = 0;
  for (int seg = 0; seg < RestaurantCollection::kSegments; ++seg) {
    const int chapter = kZoneTable.at(zoneIndex).ChapterAt(seg);
    for (LevelId id{chapter, 1}; id.level <= countLevelChap.at(chapter); ++id.level, ++position) {
      // The position counts from zero, but the controller wants zones counted from one.
      if (ButtonLevelZoneDataController::instance->GetIDButtonLevel(position, zoneIndex + 1) == id) continue;
      problems.Add("entry {} of the trail of zone {} is not {}", position, zoneIndex, id.ToString());
    }
  }
}

}  // namespace

CONTENT_CHECK("maps") {
  DataController::instance->LoadLocalData();
  for (int zoneIndex = 0; zoneIndex < kZoneCount; ++zoneIndex) {
    CheckChests(zoneIndex, problems);
    CheckTrail(zoneIndex, problems);
  }
}

}  // namespace pan::lab
