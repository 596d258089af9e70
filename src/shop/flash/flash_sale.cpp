/*
 * After a level, decides whether a sale panel is due, chooses its item and runs the panel.
 * CanShowFlashSale settles on an item id, and DisplayFlashSale turns that id and the player's
 * offer rank into one panel template and opens it. The panel describes its contents to OrderDesk
 * in OnStart, so the store's completed order is what pays them, while OnClickBuy plays the effects
 * and closes. Two preferences link one sale to the next: DisplayFlashSale stamps the time of the
 * showing, and OnClose stores how long to wait from then.
 */
#include "shop/flash/flash_sale.h"

#include "core/audio/audio_controller.h"
#include "core/content/item_ids.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/data/localization.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "platform/purchase_button.h"
#include "services/analytics/api_controller.h"
#include "shop/order_desk.h"
#include "shop/shop_rows.h"

namespace pan {
namespace {

constexpr LevelId kFirstSaleLevel{2, 5};
constexpr float kWaitAfterPurchase = kSecondsPerDay;
constexpr float kWaitOtherwise = 2 * kSecondsPerDay;
constexpr float kScatter = 1.5_wu;
constexpr double kPieceSpacing = 0.06;
constexpr double kFirstLeg = 0.5;

flash_sale::Candidates WithQuantities(const std::vector<int>& ids) {
  flash_sale::Candidates candidates;
  for (int id : ids) candidates.emplace_back(id, DataController::instance->GetItemQuantity(id));
  return candidates;
}

}  // namespace

namespace flash_sale {

// An id of 0 doubles as "nothing picked yet", so 0 can't be used as a real item id. The "<=" lets
// a later equal win: (4, 2), (7, 1), (9, 1) picks 4, then 7, then 9.
int GetIdOfSmallestQuantity(const Candidates& itemList) {
  int picked = 0;
  int least = 0;
  for (const auto& [id, quantity] : itemList) {
    if (picked == 0 || quantity <= least) {
      picked = id;
      least = quantity;
    }
  }
  return picked;
}

int SetOf(int itemId) {
  switch (itemId) {
    case ItemId::kExtraTime:
    case ItemId::kDoubleGold: return 1;
    case ItemId::kSecondChance:
    case ItemId::kInstantCook: return 2;
    case ItemId::kAutoServe: return 3;
    default: return 0;
  }
}

int GetSalePackIndex(int rank) { return rank < 2 ? 0 : rank == 2 ? 1 : 2; }

}  // namespace flash_sale

REGISTER_COMPONENT(FlashSaleController, Component);
REGISTER_COMPONENT(FlashSalePanelController, UIView);

bool FlashSaleController::CanShowFlashSale() {
  const double now = TimeStamp::UtcNow();
  // The wait must be strictly exceeded: after a purchase, exactly one day since the last showing
  // is still too early.
  if (TimeStamp::Since(prefs::kFlashSale.Get(), now) <= prefs::kFlashSaleWaitTime.Get() || !kFirstSaleLevel.IsPassed())
    return false;
  const std::optional<PlayedLevelData>& played = LevelDataController::instance->playedLevelData;
  if (!played) return false;
  DataController& data = *DataController::instance;
  // For a loss with a non-zero loseType that number itself is used as the item id, so lose types
  // must keep the same numbering as items. A loss with loseType 0 goes on to the item owned least.
  if (played->result != 1 && played->loseType != 0) {
    DisplayFlashSale(played->loseType);
    return true;
  }
  // Only a win with boosters narrows the choice to those boosters; otherwise all item ids compete.
  const bool usedBoosters = played->result == 1 && !played->UsedBoosterList.empty();
  const std::vector<int> ids = usedBoosters ? played->UsedBoosterList : data.GetAllItemIds();
  const int itemId = flash_sale::GetIdOfSmallestQuantity(WithQuantities(ids));
  if (itemId == 0) return false;
  DisplayFlashSale(itemId);
  return true;
}

void FlashSaleController::DisplayFlashSale(int itemId) {
  const std::vector<Template>* sets[] = {&FS_01, &FS_02, &FS_03, &FS_04};
  // The set number indexes this array, so SetOf and the order of the sets must change together. An
  // item of set 3 at rank 2 takes FS_04.at(1). at() throws when a set lacks the panel, so each set
  // needs three.
  const Template& panel =
      sets[flash_sale::SetOf(itemId)]->at(flash_sale::GetSalePackIndex(DataController::instance->Rank()));
  Log::Info("flash sale for item {}", itemId);
  // The wait runs from the showing, not from the closing. If the game ends before OnClose runs,
  // the previous wait stays in force.
  prefs::kFlashSale.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  FindComponent<MainMenuController>()->OpenPopup(panel);
}

void FlashSalePanelController::OnStart() {
  OrderDesk::Sell(node, [this] {
    return OrderGrant{
        .contents = {.rubies = rubyAmount,
                     .unlimitedMinutes = unlimitedEnergyTime,
                     .itemIds = itemIds,
                     .itemAmounts = itemAmounts},
        .rules = {.boughtFlags = {ProductOf(node)}, .rankValue = packValue, .reportsRubies = rubyAmount > 0}};
  });
  rubyText->SetText(fmt::format("+{}", rubyAmount));
  rubyText->node.Parent()->SetActive(rubyAmount > 0);
  energyText->SetText(Tr("daily_offer_minutes", unlimitedEnergyTime));
  energyText->node.Parent()->SetActive(unlimitedEnergyTime > 0);
}

void FlashSalePanelController::OnShowQuitPanel() {
  quitPanel->SetActive(true);
  closeButton->SetActive(false);
}

void FlashSalePanelController::OnHideQuitPanel() {
  quitPanel->SetActive(false);
  closeButton->SetActive(true);
}

void FlashSalePanelController::OnClose() {
  prefs::kFlashSaleWaitTime.Set(isBought ? kWaitAfterPurchase : kWaitOtherwise);
}

void FlashSalePanelController::OnClickBuy() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (menu && rubyAmount > 0) menu->IncreaseGem(node.WorldPosition(), rubyAmount);
  // Must be set before Close(), because OnClose chooses between the one-day and the two-day wait
  // by it.
  isBought = true;
  FlyItems();
  AudioController::instance->PlaySfx(Sound("reward/ruby"));
  Close();
}

void FlashSalePanelController::FlyItems() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (!menu || !menu->shopIcon || !node.Parent()) return;
  const Vec2 target = menu->shopIcon->WorldPosition();
  // Counts pieces across all items, not per item, so that they arrive one after another. Amounts
  // {2, 1} give units 0, 1 and 2 with legs of 0.5, 0.56 and 0.62 seconds; each piece flies two
  // such legs, so the last lands after 1.24 seconds.
  int unit = 0;
  for (size_t k = 0; k < std::min(itemIds.size(), itemAmounts.size()); ++k) {
    for (int n = 0; n < itemAmounts[k]; ++n, ++unit) {
      // The pieces belong to the canvas, so they fly on after the panel has gone.
      const Ref<Node> piece = itemPropPrefab.Instantiate(*node.Parent());
      piece->Require<Image>().picture = Picture(fmt::format("kit/items:{}", itemIds[k]));
      piece->SetWorldPosition(node.WorldPosition());
      const Vec2 aside{Random::Game().Float(-kScatter, kScatter), Random::Game().Float(-kScatter, kScatter)};
      const float seconds = static_cast<float>(unit * kPieceSpacing + kFirstLeg);
      // The piece may be gone by the time a leg ends, hence the check in each callback. The target
      // is captured by value, so the flight needs neither the menu nor this panel any more.
      Tween::Move(*piece, piece->position + aside, seconds).Eased(Ease::OutQuint).Then([piece, target, seconds] {
        if (!piece) return;
        Tween::MoveWorld(*piece, target, seconds).Eased(Ease::InQuad).Then([piece] {
          if (piece) piece->Destroy();
        });
      });
    }
  }
}

}  // namespace pan
