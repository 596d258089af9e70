/*
 * Fills a sale panel from its pack fields and its product's stored stamp, and hands the order desk
 * a callback that builds the grant. OnStart reads the life and stamp first, since the countdown is
 * worked out from those two values and the current time. Update rewrites the label only when the
 * tick is due, and OnClickBuy plays the reward and closes the panel. The second controller swaps a
 * button from its sale look to its normal one when its own countdown ends, using local rather than
 * UTC time.
 */
#include "shop/sale/pack_panel_controller.h"

#include <algorithm>

#include "core/time/time_stamp.h"
#include "engine/data/text.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "platform/store.h"
#include "shop/iap_pack_helper.h"
#include "shop/offer_clock.h"
#include "shop/order_desk.h"
#include "shop/sale/packs_logic_controller.h"

namespace pan {

REGISTER_COMPONENT(PackPanelController, UIView);
REGISTER_COMPONENT(PackSaleTimeController, Component);

namespace {

bool IsTopTierProduct(const SaleTiers& tiers, const std::string& productId) {
  return tiers.origin.at(2) == productId || tiers.level1.at(2) == productId || tiers.level2.at(2) == productId;
}

}  // namespace

void PackPanelController::OnStart() {
  OrderDesk::Sell(node, [this] {
    OrderGrant grant{.contents = {.rubies = rubyAmount,
                                  .unlimitedMinutes = unlimitedEnergyTime,
                                  .itemIds = itemIds,
                                  .itemAmounts = itemAmounts},
                     .rules = {.boughtFlags = {packId}, .logsPurchase = false, .reportsRubies = rubyAmount > 0}};
    const auto scheduler = FindComponent<PacksLogicController>();
    // The third product of each stage is the top tier. Buying one also clears the mark that makes
    // the planner show the origin and the second sale together.
    if (scheduler && IsTopTierProduct(scheduler->Tiers(), packId)) grant.rules.ints[prefs::kShowXYZ.Key()] = 0;
    return grant;
  });
  packLifeTime = IAPPackHelper::GetPackLifeTime(packId);
  packTimeStamp = prefs::SaleStamp(packId).Get();
  countDownImg->SetActive(SecondsLeft() > 0);
  if (oldPriceImg) oldPriceImg->SetActive(!oldPackId.empty());
  ShowCountdown();
  rubyAmountText->SetText(rubyAmount);
  if (unlimitedEnergyText) unlimitedEnergyText->SetText(Tr("offer_minutes", unlimitedEnergyTime));
  const Store& store = Store::Get();
  // The contents and countdown are already set, so without an initialized store the panel lacks
  // only its prices.
  if (!store.IsInitialized()) return;
  if (!oldPackId.empty() && OldPriceText && store.HasProduct(oldPackId)) {
    OldPriceText->SetText(store.LocalizedPrice(oldPackId));
  }
  if (NewPriceText && store.HasProduct(packId)) NewPriceText->SetText(store.LocalizedPrice(packId));
}

void PackPanelController::Update() {
  if (countDownImg->IsActive() && tick.Due(SecondsLeft())) ShowCountdown();
}

double PackPanelController::SecondsLeft() const {
  return SaleSecondsLeft(packTimeStamp, packLifeTime, TimeStamp::UtcNow());
}

void PackPanelController::ShowCountdown() { countDownText->SetText(LongClock(SecondsLeft())); }

void PackPanelController::OnClickBuy() {
  if (isPaid) return;
  // Set before the rewards, so a second call flies nothing and leaves the sale alone.
  isPaid = true;
  const auto scheduler = FindComponent<PacksLogicController>();
  if (const auto menu = FindComponent<MainMenuController>()) {
    const Vec2 from = node.WorldPosition();
    if (rubyAmount > 0) menu->IncreaseGem(from, rubyAmount);
    int pieces = 0;
    // Only pairs present in both lists count, and a negative amount adds nothing: two ids with
    // amounts {2, -1, 4} give 2 pieces.
    for (size_t i = 0; i < std::min(itemIds.size(), itemAmounts.size()); ++i) pieces += std::max(0, itemAmounts[i]);
    if (pieces > 0 && scheduler) menu->IncreaseEv(from, pieces, itemPropPrefab, "item", scheduler->ShopButton());
  }
  if (scheduler) scheduler->reloadSale();
  OnHide();
}

void PackSaleTimeController::Start() {
  packTimeStamp = prefs::kSaleRuby7.Get();
  if (SecondsLeft() <= 0) ShowNormalLook();
}

double PackSaleTimeController::SecondsLeft() const {
  return SaleSecondsLeft(packTimeStamp, packLifeTime, TimeStamp::LocalNow());
}

void PackSaleTimeController::Update() {
  if (!canShow) return;
  const double left = SecondsLeft();
  if (left <= 0) return ShowNormalLook();
  if (tick.Due(left)) countDownText->SetText(BlankClock(left));
}

void PackSaleTimeController::ShowNormalLook() {
  for (const Ref<Node>& part : {btnSale, saleTag, timePopup, btnHide}) {
    if (part) part->SetActive(false);
  }
  btnNormal->SetActive(true);
  // Nothing sets this back, so Update stops at its first line from here on.
  canShow = false;
}

}  // namespace pan
