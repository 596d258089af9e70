/*
 * Builds one-page menu tutorials and leaves their timing to MenuTutorial, which calls back into
 * the functions given here. For a booster slot, the first showing turns the shop's tutorial mode
 * on, the overlay then tells whether this guide ends that mode, and the tap turns it off if so.
 * For a free item, the tap runs the row's buy and then marks the claim.
 */
#include "tutorial/menus/item_tutorials.h"

#include <memory>

#include "core/player/data_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "progression/widgets/tap_guide.h"
#include "shop/shop_controller.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {

REGISTER_COMPONENT(ItemSelectTutorialPanel, Component);

namespace {

void SetShopTutorialMode(bool on) {
  // Without a shop in the scene the change is skipped, and the guide runs all the same.
  if (ShopController::instance) ShopController::instance->isTut = on;
}

}  // namespace

Ref<MenuTutorial> ItemSelectTutorialPanel::Spawn(const Template& overlay, std::function<void()> onClickCallback,
                                                 std::function<Ref<Node>()> target, std::function<void()> record) {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (!menu) return {};
  // Which guide this is shows only once its overlay stands.
  const auto endsShopMode = std::make_shared<bool>(false);
  // The flag is shared because two separate functions use it: `prepare` writes it once the overlay
  // stands, and `action` reads it on the tap. A bool captured by value would leave `action` with
  // its own copy, still false.
  return MenuTutorial::Open(*menu->cameraCanvas,
                            {{.overlay = overlay,
                              .target = std::move(target),
                              .action =
                                  [onClickCallback = std::move(onClickCallback), endsShopMode] {
                                    if (onClickCallback) onClickCallback();
                                    // The slot's own tap comes first, so it still runs in tutorial
                                    // mode.
                                    if (*endsShopMode) SetShopTutorialMode(false);
                                  },
                              .prepare =
                                  [endsShopMode](TapGuide& guide) {
                                    // An overlay without this component, or with another
                                    // `typeTut`, leaves the flag false, and the mode then outlasts
                                    // the tap.
                                    const Ref<ItemSelectTutorialPanel> panel =
                                        guide.node.Get<ItemSelectTutorialPanel>();
                                    *endsShopMode = panel && panel->typeTut == 1;
                                  }}},
                            // A guide that never shows leaves the shop as it was.
                            {.record = [record = std::move(record)] {
                              SetShopTutorialMode(true);
                              if (record) record();
                            }});
}

Ref<MenuTutorial> FreeItemTutorialPanel::Spawn(int itemId, Node& parent, std::function<void()> onClickCallback,
                                               Node& row) {
  // With no delay the target is asked for before this returns. Once the shop is closed the target
  // is empty, which ends the guide without a purchase or a claim.
  return MenuTutorial::Open(
      parent,
      {{.overlay = Template("FreeItemTutorialPanel"),
        // The row goes with the window that it is in.
        .target = [row = Ref(row),
                   shop = row.GetInParents<ShopController>()] { return shop && shop->IsOpen() ? row : Ref<Node>(); },
        .action =
            [itemId, onClickCallback = std::move(onClickCallback)] {
              if (onClickCallback) onClickCallback();
              // Marked after the buy has run, so the buy still finds the claim unused.
              if (itemId != 0) DataController::instance->ClaimFree(itemId);
            }}},
      {.delay = 0});
}

}  // namespace pan
