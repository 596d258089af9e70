/*
 * Sells the Christmas bundles and shows their menu button in December. Each row gives OrderDesk a
 * function that builds its grant, and OnClickBuy then shows the result, logs it and turns the
 * row's button off.
 */
#include "shop/christmas/christmas_sale.h"

#include "core/prefs.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "menu/home/main_menu_controller.h"
#include "platform/purchase_button.h"
#include "services/analytics/api_controller.h"
#include "shop/order_desk.h"
#include "shop/shop_rows.h"

namespace pan {
namespace {

constexpr int kDecember = 12;
const IntPref kBoughtCount{"chris_bought_count", 0};

}  // namespace

namespace christmas_sale {

bool IsSeason(const DateTime& local) { return local.Month() == kDecember; }

std::string BoughtKey(const std::string& productId) { return "chris_" + productId; }

}  // namespace christmas_sale

REGISTER_COMPONENT(ChristmasSalePackController, Component);
REGISTER_COMPONENT(ChristmasSaleController, Component);

void ChristmasSalePackController::Start() {
  SetupUI(isLarge);
  if (energyText && limitedEnergy > 0) energyText->SetText(UnlimitedTimeText(limitedEnergy));
  OrderDesk::Sell(node, [this] {
    const std::string product = ProductOf(node);
    // The count goes in as a finished number, not a step: with 2 stored, the grant carries 3.
    OrderGrant grant{.contents = {.rubies = rubyAmount,
                                  .unlimitedMinutes = limitedEnergy,
                                  .itemIds = itemIds,
                                  .itemAmounts = itemCounts},
                     .rules = {.ints = {{kBoughtCount.Key(), kBoughtCount.Get() + 1}}}};
    // With no product the key would be a bare "chris_", which every such row would share.
    if (!product.empty()) grant.rules.boughtFlags.push_back(christmas_sale::BoughtKey(product));
    return grant;
  });
}

// The size checks let a layout leave out pictures: with one sprite in a list, the small look,
// index 1, keeps the picture already there.
void ChristmasSalePackController::SetupUI(bool isLagrePackage) {
  const size_t look = isLagrePackage ? 0 : 1;
  if (packIcon && look < packIconSprites.size()) packIcon->picture = packIconSprites[look];
  if (background && look < backgroundSprites.size()) background->picture = backgroundSprites[look];
}

void ChristmasSalePackController::SetBlur(bool isBlur) {
  if (const Ref<PurchaseButton> store = node.GetInChildren<PurchaseButton>(Search::All))
    store->SetInteractable(!isBlur);
}

// Adds no rubies or items to the player's data itself, as those are in the grant from Start. The
// icon may be missing, and an empty reference is passed then.
void ChristmasSalePackController::OnClickBuy() {
  const Ref<Node> icon = packIcon ? Ref<Node>(packIcon->node) : Ref<Node>();
  ShowBundleBought(node, rubyAmount > 0, rubyPropPrefab, itemPropPrefab, icon, icon);
  APIController::instance->LogEventHalloween(prefs::kPayingType.Get(), "shop", ProductOf(node));
  SetBlur(true);
}

void ChristmasSaleController::Start() { christmasSaleBtn->SetActive(christmas_sale::IsSeason(WallClock::LocalNow())); }

void ChristmasSaleController::OnClickOpenPanel() {
  if (!taps.Accept()) return;
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->OpenPopup(christmasSalePanel);
}

}  // namespace pan
