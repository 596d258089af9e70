/*
 * Arranges the flash sale panels as gallery pictures. The rank is set before the menu loads and
 * then also picks the panel, so the player and the popup agree.
 */
#include <fmt/format.h>

#include "core/player/data_controller.h"
#include "engine/scene/scenes.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "menu/home/main_menu_controller.h"
#include "shop/flash/flash_sale.h"

namespace pan::lab {
namespace {

/// The panels' sets, each at the rank that shows its dearest, middle and cheapest panel in turn.
struct FlashShow {
  int set;
  int rank;
};

void OpenFlashSale(Driver& driver, FlashShow show) {
  PassLevelsUpTo({2, 6});
  DataController::instance->SetRank(show.rank);
  EnterQuietMenu(driver);
  // The template name joins the set with the index for the rank, not the rank itself: set 1 at
  // rank 2 gives "FlashSale1Rank1", the name that the closing tap below relies on.
  const int panel = flash_sale::GetSalePackIndex(show.rank);
  FindComponent<MainMenuController>()->OpenPopup(Template(fmt::format("FlashSale{}Rank{}", show.set, panel)));
  driver.Wait(1);
}

}  // namespace

GALLERY("shop/flash-sale-1") { OpenFlashSale(driver, {1, 0}); }
GALLERY("shop/flash-sale-2") { OpenFlashSale(driver, {2, 2}); }
GALLERY("shop/flash-sale-3") { OpenFlashSale(driver, {3, 5}); }
GALLERY("shop/flash-sale-4") { OpenFlashSale(driver, {4, 3}); }
GALLERY("shop/flash-sale-leave") {
  OpenFlashSale(driver, {1, 2});
  driver.Tap("FlashSale1Rank1/Body/Close");
  driver.Wait(0.5);
}

}  // namespace pan::lab
