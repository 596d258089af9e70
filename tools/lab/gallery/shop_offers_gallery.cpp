/*
 * Arranges the sale, starter pack and preorder offers as gallery pictures. The offers count down
 * from stamps in the preferences, so each stamp is written in UTC before the panel that reads it
 * is created. Panels are placed directly under the camera canvas of an entered menu. The sale
 * panels come from a table and are registered in a loop; the other offers have entries of their
 * own.
 */
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "lab/gallery.h"
#include "lab/menu_visit.h"
#include "shop/sale/pack_panel_controller.h"
#include "shop/sale/sale_schedule.h"
#include "shop/starter/starter_pack_controller.h"

namespace pan::lab {
namespace {

constexpr double kSettled = 0.8;

/// A player with a few keys, who is offered the first tier of the sale.
void EnterMenuWithOffers(Driver& driver) {
  PassLevelsUpTo({1, 14});
  DataController::instance->SetRuby(36);
  EnterQuietMenu(driver);
}

void ShowOffer(Driver& driver, const std::string& panel) {
  EnterMenuWithOffers(driver);
  const Template offer(panel);
  // Shown an hour ago, so that it counts down.
  const std::string& product = offer.Inspect<PackPanelController>().PackId();
  prefs::SaleStamp(product).Set(static_cast<float>(TimeStamp::UtcNow() - kSecondsPerHour));
  offer.Instantiate(*FindNode("CanvasCamera"));
  driver.Wait(kSettled);
}

struct Panel {
  std::string_view picture;
  std::string_view name;
};

// Pairs a picture's name in the gallery with the template it shows. A new sale panel needs only a
// line here.
constexpr Panel kPanels[] = {
    {"shop/sale-1", "SalePack1"},
    {"shop/sale-1-level-1", "SalePack1Level1"},
    {"shop/sale-1-level-2", "SalePack1Level2"},
    {"shop/sale-2", "SalePack2"},
    {"shop/sale-2-level-1", "SalePack2Level1"},
    {"shop/sale-2-level-2", "SalePack2Level2"},
    {"shop/sale-3", "SalePack3"},
    {"shop/sale-3-level-1", "SalePack3Level1"},
    {"shop/sale-3-level-2", "SalePack3Level2"},
};

// Only the side effect of the initialiser matters: it fills the catalogue before the gallery is
// run, and the value itself is never read.
[[maybe_unused]] const bool kPanelPictures = [] {
  for (const Panel& panel : kPanels) {
    Catalogue<GalleryPicture>::Add(std::string(panel.picture),
                                   {[name = std::string(panel.name)](Driver& driver) { ShowOffer(driver, name); }});
  }
  return true;
}();

/// A player who was first offered the starter pack that long ago, and has paid nothing.
void ShowStarter(Driver& driver, double hoursAgo, const std::string& panel = "") {
  // Written before the menu loads, since the menu's starter button depends on it as well. Four
  // hours ago, for example, is now less 14400 seconds.
  prefs::kStarterPack.Set(static_cast<float>(TimeStamp::UtcNow() - hoursAgo * kSecondsPerHour));
  EnterMenuWithOffers(driver);
  // Without a panel the picture is of the menu alone, with the starter button on it.
  if (panel.empty()) return;
  Template(panel).Instantiate(*FindNode("CanvasCamera"));
  driver.Wait(kSettled);
}

}  // namespace

GALLERY("shop/sale-button") { EnterMenuWithOffers(driver); }
GALLERY("shop/starter-button") { ShowStarter(driver, 1); }
GALLERY("shop/starter-50") { ShowStarter(driver, 1, "StarterPack50"); }
GALLERY("shop/starter-80") { ShowStarter(driver, 4, "StarterPack80"); }
GALLERY("shop/preorder") {
  EnterMenuWithOffers(driver);
  Template("PreOrderGiftPanel").Instantiate(*FindNode("CanvasCamera"));
  driver.Wait(kSettled);
}

}  // namespace pan::lab
