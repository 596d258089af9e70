/*
 * Arranges the restaurant map, zone and unlock panels as gallery pictures. The two helpers build
 * on each other: a player is first given a number of passed levels, then a zone's map is opened
 * for that player and handed back so that the caller can scroll it. The map pictures are
 * registered in loops over the zone table, while the panels below have an entry each. Player data
 * and the zone preference are shared state, so they are set before the view that shows them.
 */
#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "lab/gallery.h"
#include "menu/map/restaurant_collection.h"
#include "menu/map/restaurant_unlock_panel.h"
#include "menu/zones/zone_table.h"
#include "menu/zones/zone_unlock_panel_controller.h"

namespace pan::lab {
namespace {

/// A player with that many keys, and a mix of stars.
void LoadPlayerWith(int keys) {
  DataController& data = *DataController::instance;
  data.LoadLocalData();
  for (int chapter = 1; keys > 0; ++chapter) {
    for (int level = 1; level <= countLevelChap.at(chapter) && keys > 0; ++level, --keys) {
      // Division and remainder bind before the subtraction. With three stages per level, level 1
      // gets 3 stars, levels 2 and 3 get 2, levels 4 and 5 get 1, and level 6 starts again at 3.
      // The result is never 0, so each level visited here counts as passed.
      data.SetLevelState(chapter, level, kStagesPerLevel - level / 2 % kStagesPerLevel);
    }
  }
}

/// The map by itself, with the player a few levels into its first restaurant.
RestaurantCollection& ShowMap(Driver& driver, int zoneIndex) {
  const Zone& zone = kZoneTable.at(zoneIndex);
  LoadPlayerWith(zone.keysRequired + 5);
  prefs::kZoneIndex.Set(zoneIndex);
  auto& map = ShowTemplate(driver, fmt::format("ZoneMap{}", zoneIndex)).Require<RestaurantCollection>();
  map.InitiateResBtns();
  map.ShowKeyBanner(zone.ChapterAt(1));
  map.LoadData();
  map.LoadBaseLevelData(true);
  driver.Wait(2.5);
  return map;
}

const bool kMapsAdded = [] {
  constexpr int kViews = 6;
  for (int zone = 0; zone < kZoneCount; ++zone) {
    for (int view = 0; view < kViews; ++view) {
      const auto arrange = [=](Driver& driver) {
        // The float divisor keeps the fraction: six views give 0, 0.2, 0.4, 0.6, 0.8 and 1.
        // Integer division would leave every view but the last at the left end.
        ShowMap(driver, zone).resBackground->SetNormalizedX(view / (kViews - 1.f));
        driver.Step(2);
      };
      Catalogue<GalleryPicture>::Add(fmt::format("map/zone-{}-{}", zone, view), {arrange});
    }
    // The even views fall between some of the restaurants, so each has a view of its own as well.
    const Zone& table = kZoneTable.at(zone);
    for (int chapter = table.ChapterAt(0); chapter <= table.LastChapter(); ++chapter) {
      // Zone and chapter are captured by value, because the arrangement runs after this loop has
      // ended.
      const auto arrange = [=](Driver& driver) {
        RestaurantCollection& map = ShowMap(driver, zone);
        map.resBackground->CentreOn(map.node.At(fmt::format("Restaurants/Restaurant{}", chapter)));
        driver.Step(2);
      };
      Catalogue<GalleryPicture>::Add(fmt::format("map/zone-{}-restaurant-{:02}", zone, chapter), {arrange});
    }
  }
  return true;
}();

}  // namespace

GALLERY("map/locked-restaurant") {
  LoadPlayerWith(20);
  ShowTemplate(driver, "RestaurantUnlockPanel").Require<RestaurantUnlockPanel>().Init(3);
}

GALLERY("map/coming-soon") {
  // With 0 keys the loop over chapters never runs, so the player has just the loaded local data.
  LoadPlayerWith(0);
  ShowTemplate(driver, "ComingSoonPanel").Require<RestaurantUnlockPanel>().Init(RestaurantUnlockPanel::kComingSoon);
}

GALLERY("map/new-restaurant") {
  LoadPlayerWith(15);
  ShowTemplate(driver, "UnlockNewRestaurantPanel").Require<UnlockNewRestaurantController>().Init(2);
}

GALLERY("map/next-zone") {
  LoadPlayerWith(125);
  ShowTemplate(driver, "NextZonePanel").Require<ZoneUnlockPanelController>().Init(1);
}

GALLERY("map/locked-zone") {
  LoadPlayerWith(200);
  ShowTemplate(driver, "ZoneLockedPanel");
}

GALLERY("map/introduction") { ShowTemplate(driver, "ZoneIntroduction3"); }

GALLERY("map/islands") {
  LoadPlayerWith(200);
  prefs::kZoneIndex.Set(1);
  Scenes::Get().Load("Zones");
  driver.Wait(2);
}

}  // namespace pan::lab
