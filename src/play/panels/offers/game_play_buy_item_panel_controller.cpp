/*
 * Sells an item for rubies over a running level. Spawn stores the callback and calls Init, which
 * fills in the texts and the price and opens the popup. The buying handlers take payment first,
 * and only then change the stock, save and close.
 */
#include "play/panels/offers/game_play_buy_item_panel_controller.h"

#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/level/game_controller.h"
#include "play/panels/offers/continue_item.h"

namespace pan {

REGISTER_COMPONENT(GamePlayBuyItemPanelController, LevelPopup);

Ref<GamePlayBuyItemPanelController> GamePlayBuyItemPanelController::Spawn(const Template& original, int itemId,
                                                                          Node& parent,
                                                                          std::function<void()> callBack) {
  const auto panel = original.Instantiate<GamePlayBuyItemPanelController>(parent);
  panel->closeCallBack = std::move(callBack);
  panel->Init(itemId);
  return panel;
}

void GamePlayBuyItemPanelController::Init(int id) {
  const DataController& data = *DataController::instance;
  itemId = id;
  itemIcon->picture = ItemIcon(id);
  itemName->SetText(Tr(fmt::format("item_name_{}", id)));
  textSub->SetText(Tr(fmt::format("item_text_{}", id)));
  // The flag changes only the price on show. The charge depends on the handler, so the button must
  // call the one that matches.
  costText->SetText(isUnit ? data.GetItemUnitPrice(id) : data.GetItemCost(id));
  if (ContinueItem::Exists(id)) title->SetText(ContinueItem::Of(id).Reason());
  Open();
}

void GamePlayBuyItemPanelController::OnClickBuy() {
  DataController& data = *DataController::instance;
  // IsOpen is tested first, so a click on a popup that is not open charges nothing.
  if (!IsOpen() || !PayRubies(data.GetItemCost(itemId))) return;
  data.AddItem(itemId, kBundleSize);
  data.SaveData();
  Close();
}

void GamePlayBuyItemPanelController::OnClickBuyAndUse() {
  if (!ContinueItem::Exists(itemId)) return OnClickBuy();
  DataController& data = *DataController::instance;
  if (!IsOpen() || !PayRubies(data.GetItemUnitPrice(itemId))) return;
  data.AddItem(itemId, 1);
  // ApplyInFull takes nothing from the stock, so the item just added is used up here.
  data.UseItem(itemId);
  // This must come before Close, which reports a cancelled offer to the game.
  ContinueItem::Of(itemId).ApplyInFull();
  data.SaveData();
  Close();
}

void GamePlayBuyItemPanelController::OnClose() {
  if (GameController::instance) GameController::instance->OnPlayerCancelItemPanel();
  // The parent waits, because this panel is gone by then.
  if (closeCallBack) Scheduler::After(*node.Parent(), kCloseSeconds, closeCallBack, Clock::Real);
}

}  // namespace pan
