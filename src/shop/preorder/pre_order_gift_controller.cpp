/*
 * Shows a free one-time gift and, on a tap, grants it, saves, logs what was earned, has the menu
 * show the gains and closes. The kPreOrderPack preference guards the claim, and the grant lists
 * that same key among its bought flags. Closing hands control back to the menu.
 */
#include "shop/preorder/pre_order_gift_controller.h"

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/data/text.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "services/analytics/qbx_controller.h"
#include "shop/shop_grant.h"

namespace pan {

REGISTER_COMPONENT(PreOrderGiftController, UIView);

namespace {

constexpr char kSource[] = "pre_order_pack_panel";

}  // namespace

void PreOrderGiftController::OnStart() {
  // Each label is optional, so a layout may leave out any of the three.
  if (rubyText) rubyText->SetText(rubyAmount);
  if (goldText) goldText->SetText(goldAmount);
  if (unlimitedEnergyText) unlimitedEnergyText->SetText(Tr("offer_minutes", unlimitedEnergyTime));
}

void PreOrderGiftController::OnClickBuy() {
  // The panel stays a moment after the claim: a second tap then finds the gift taken.
  if (prefs::kPreOrderPack.Get() == 1 || IsClosing()) return;
  PackContents contents{.rubies = rubyAmount, .gold = goldAmount, .unlimitedMinutes = unlimitedEnergyTime};
  // The two lists run in parallel: the amount at an index belongs to the id at that index.
  for (const Items& item : items) {
    contents.itemIds.push_back(item.itemId);
    contents.itemAmounts.push_back(item.itemQuantity);
  }
  GrantPurchase(packId, contents,
                {.boughtFlags = {packId, prefs::kPreOrderPack.Key()}, .logsPurchase = false, .reportsRubies = false});
  // Saving comes before the logs and the menu's show, neither of which the gift depends on.
  DataController::instance->SaveData(true);

  DataController& data = *DataController::instance;
  QBXController& log = *QBXController::instance;
  const int level = data.GetMaxPassedLevelToInt();
  log.LogResourceEarn(level, "ruby", kSource, rubyAmount);
  log.LogResourceEarn(level, "gold", kSource, goldAmount);
  for (const Items& item : items) log.LogResourceEarn(level, data.GetItemName(item.itemId), kSource, item.itemQuantity);
  // Without a menu the gift still counts; only the show is left out.
  if (const auto menu = FindComponent<MainMenuController>()) {
    const Vec2 from = node.WorldPosition();
    menu->IncreaseGem(from, rubyAmount);
    menu->IncreaseCoin(from, goldAmount);
    if (contents.HasItems()) menu->IncreaseItem(from);
  }
  OnHide();
}

void PreOrderGiftController::OnClose() {
  const auto menu = FindComponent<MainMenuController>();
  // The menu moves on to its next panel only when a passed level is on record.
  if (menu && LevelDataController::instance->lastestPassedLevel) menu->DisplayMenuPanel();
}

}  // namespace pan
