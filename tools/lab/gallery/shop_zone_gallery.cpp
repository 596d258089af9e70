#include "core/player/data_controller.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

/// The welcome pack of restaurant `chapter`, for a player of that offer rank.
void ShowZoneOffer(Driver& driver, int chapter, int rank) {
  PassLevelsUpTo({chapter, 1});
  DataController& data = *DataController::instance;
  data.SetHighestRestaurant(chapter);
  data.SetRank(rank);
  EnterQuietMenu(driver);
  driver.TapWhenReady("ZoneOfferButton");
  driver.Wait(kSettled);
}

}  // namespace

GALLERY("shop/zone-meadows") { ShowZoneOffer(driver, 3, 0); }
GALLERY("shop/zone-oasis-rank3") { ShowZoneOffer(driver, 6, 3); }
GALLERY("shop/zone-lakes-rank4") { ShowZoneOffer(driver, 12, 4); }
GALLERY("shop/zone-harbour-rank5") { ShowZoneOffer(driver, 16, 5); }

}  // namespace pan::lab
