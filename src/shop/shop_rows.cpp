/*
 * Runs the shop's rows: items bought with rubies, packs sold through the store, and rows that lead
 * to a pass's offer. Item rows charge, grant and save within the tap itself. Store rows hand the
 * OrderDesk a function that describes their order, and their click handlers only play the sound
 * and the flights or hide the row. Landing props stamp a time on the row, from which its Update
 * pulses the icon.
 */
#include "shop/shop_rows.h"

#include "core/audio/audio_controller.h"
#include "core/notices/tooltip_controller.h"
#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "platform/purchase_button.h"
#include "services/analytics/api_controller.h"
#include "shop/iap_pack_helper.h"
#include "shop/order_desk.h"
#include "shop/shop_controller.h"
#include "shop/shop_flights.h"
#include "shop/shop_pass_rows.h"
#include "tutorial/menus/item_tutorials.h"
#include "tutorial/menus/menu_tutorial.h"

namespace pan {

REGISTER_COMPONENT(ShopItemBtnController, Component);
REGISTER_COMPONENT(RubyPackRow, Component);
REGISTER_COMPONENT(ShopRubyBtnController, RubyPackRow);
REGISTER_COMPONENT(ShopRubyInGameBtnController, RubyPackRow);
REGISTER_COMPONENT(ShopPackController, Component);
REGISTER_COMPONENT(ShopPackIngameBtnController, Component);
REGISTER_COMPONENT(ShopRemoveAds, Component);
REGISTER_COMPONENT(ShopRubyConfigShowAdsIconController, Component);

namespace {

constexpr int kItemsPerBundle = 3;
constexpr int kRubyProps = 5;
constexpr int kPackItemProps = 10;
constexpr int kInLevelItemProps = 5;
/// Real seconds between an in-level ruby purchase and its flight.
constexpr double kInLevelRubyDelay = 0.1;

const ScatterFlight kItemFlight{.pieces = kItemsPerBundle, .spread = 100.5f, .outSeconds = 0.75, .staggersOut = false};
const ScatterFlight kRubyFlight{.pieces = kRubyProps, .spread = 40.5f, .outSeconds = 0.5};

// Rows name their own targets, or fly to the shop's counter or tab.
Ref<Node> TargetOf(const Node& row, Ref<Node> own, Ref<Node> (ShopController::*shops)() const) {
  // The row's own target wins. Otherwise the nearest shop above the row is asked through the given
  // member function, and a row outside a shop gets null, which callers must check.
  if (own) return own;
  const Ref<ShopController> shop = row.GetInParents<ShopController>();
  return shop ? ((*shop).*shops)() : nullptr;
}

void PlayPurchaseSound() { AudioController::instance->PlaySfx(Sound("reward/ruby")); }

}  // namespace

Text UnlimitedTimeText(int minutes) {
  // kSecondsPerMinute stands in for the minutes of an hour, both being 60: 120 gives shop_hours
  // with 2, 90 gives shop_minutes with 90. Zero counts as whole hours, so callers that want no
  // text for it must check first.
  const bool inHours = minutes % kSecondsPerMinute == 0;
  return Tr(inHours ? "shop_hours" : "shop_minutes", inHours ? minutes / kSecondsPerMinute : minutes);
}

std::string ProductOf(const Node& row) {
  const Ref<PurchaseButton> button = row.GetInChildren<PurchaseButton>(Search::All);
  return button ? button->ProductId() : "";
}

void ShowBundleBought(Node& row, bool hasRubies, const Template& rubyProp, const Template& itemProp,
                      Ref<Node> rubyTarget, Ref<Node> itemTarget) {
  // Comes before the visibility check, so a purchase that completes while the row is hidden is
  // still heard.
  PlayPurchaseSound();
  if (!row.IsActive()) return;
  // The two flights are independent: a missing target drops only its own.
  if (const Ref<Node> target = TargetOf(row, rubyTarget, &ShopController::RubyIcon); target && hasRubies) {
    FlyCurved(rubyProp, row, *target, kRubyProps);
  }
  if (const Ref<Node> target = TargetOf(row, itemTarget, &ShopController::ItemsIcon))
    FlyCurved(itemProp, row, *target, kPackItemProps);
}

bool ShopItemBtnController::IsFree() const { return canClaimFree && !DataController::instance->HasClaimFree(itemId); }

void ShopItemBtnController::ShowPrice() {
  const bool isFree = IsFree();
  costText->SetText(isFree ? Tr("common_free") : Text(DataController::instance->GetItemCost(itemId)));
  rubyIcon->SetActive(!isFree);
}

void ShopItemBtnController::OnEnable() {
  DataController& data = *DataController::instance;
  itemCount->SetText(data.GetItemQuantity(itemId));
  ShowPrice();
  const bool isUnlocked = data.IsItemUnlocked(itemId);
  // A locked booster's button stays grey, and a tap on it says where the booster unlocks.
  buyBtn->SetInteractable(true);
  buyBtn->node.grey = isUnlocked ? 0 : 1;
  // Two sprites are required, because an unlocked item reads index 1; with fewer the template's
  // picture stays.
  if (Ref<Image> image = itemIcon->Get<Image>(); image && itemSprites.size() > 1) {
    image->picture = itemSprites[isUnlocked ? 1 : 0];
  }
  // A locked booster still shows which it is, greyed under its lock.
  if (lockIcon) {
    lockIcon->SetActive(!isUnlocked);
    itemIcon->grey = isUnlocked ? 0 : 1;
  }
  if (isUnlocked && IsFreeClaimTutorialDue()) StartRoutine(OfferFreeClaim());
}

// Right after the player has first passed the level that brings the item: that is the newest level of the player's
// progress. The level last picked says nothing of that, and is the first one until a level is picked.
bool ShopItemBtnController::IsFreeClaimTutorialDue() const {
  DataController& data = *DataController::instance;
  const ItemData* item = data.GetItemDataById(itemId);
  // Stops an item that the data does not know before its unlock condition is read.
  if (!IsFree() || !item) return false;
  const int chapter = data.HighestRestaurant();
  const LevelId newest{chapter, data.GetHighestLevel(chapter)};
  const LevelId unlock = item->GetUnlockCondition();
  // Both halves are needed. With the newest level at chapter 2, level 5, an item unlocked by 2-5
  // is due once that level is passed, while one unlocked by 2-4 is no longer pointed out.
  return unlock == newest && unlock.IsPassed();
}

Routine ShopItemBtnController::OfferFreeClaim() {
  co_await WaitReal(MenuTutorial::kSettle);
  const Ref<ShopController> shop = node.GetInParents<ShopController>();
  const Ref<Node> overlay = FindNode("CanvasOverlay");
  const Ref<MenuTutorial> other = FindComponent<MenuTutorial>();
  // Everything is checked after the wait, since the shop may have closed or the free bundle been
  // claimed meanwhile. Another tutorial blocks this one unless it is already on its way out.
  if (!shop || !shop->IsOpen() || !overlay || (other && !other->node.IsDoomed()) || !IsFreeClaimTutorialDue()) {
    co_return;
  }
  // The guide claims through OnClickBuy, so it follows the same checks, grant and save as a tap.
  // The Ref keeps the callback from reaching a row that is gone.
  FreeItemTutorialPanel::Spawn(
      itemId, *overlay,
      [self = Ref(this)] {
        if (self) self->OnClickBuy();
      },
      node);
}

void ShopItemBtnController::Update() { PulseIcon(*itemIcon, timeStamp); }

void ShopItemBtnController::OnClickInfo() {
  if (!DataController::instance->IsItemUnlocked(itemId)) return TellWhereItUnlocks();
  node.Require<TooltipController>().OnClickNormalTip();
}

void ShopItemBtnController::TellWhereItUnlocks() {
  node.Require<TooltipController>().InitWithMessage(DataController::instance->GetItemUnlockMessage(itemId));
}

// Refusals come first and change nothing. After them the charge, the free mark and the items are
// all applied before the one save, so that the saved state holds them together.
void ShopItemBtnController::OnClickBuy() {
  if (!node.IsActive()) return;
  DataController& data = *DataController::instance;
  if (!data.IsItemUnlocked(itemId)) {
    AudioController::instance->PlaySfx(Sound("ui/deny"));
    return TellWhereItUnlocks();
  }
  // Taken once, before ClaimFree changes the answer, so that the charge, the mark and the report
  // agree.
  const bool isFree = IsFree();
  const int price = isFree ? 0 : data.GetItemCost(itemId);
  // With 80 rubies and a cost of 90, the rubies tab opens and nothing is taken. A free claim has
  // price 0 and needs no rubies.
  if (data.Ruby() < price) {
    OpenShop(ShopTab::Rubies, false);
    return;
  }
  data.AddRuby(-price);
  if (isFree) data.ClaimFree(itemId);
  data.AddItem(itemId, kItemsPerBundle);
  data.SaveData(true);
  PlayPurchaseSound();
  // The callback runs for each of the three props. The items are already added, so the first
  // landing shows the full new count, and the later ones only renew the pulse.
  FlyScattered(itemProp, node, *itemIcon, kItemFlight, [self = Ref(this)] {
    if (!self) return;
    self->itemCount->SetText(DataController::instance->GetItemQuantity(self->itemId));
    self->timeStamp = Time::Now(Clock::Real);
  });
  // Needed after a free claim, when the label must change from free to the ruby cost.
  ShowPrice();
  APIController::instance->LogEventSpentRuby(price, "buy_item");
}

// A product that the catalogue does not list keeps the template's amount rather than selling nothing.
void RubyPackRow::Start() {
  if (!packId.empty()) {
    // Held in a local, so that the catalogue outlives the pointer taken from it.
    const Packs catalogue = IAPPackHelper::Catalogue();
    if (const Pack* pack = catalogue.GetPackById(packId)) rubyAmount = pack->rubyAmount;
  }
  if (rubyAmountText) rubyAmountText->SetText(rubyAmount);
  // The row that shows more packs sells nothing itself.
  if (!node.GetInChildren<PurchaseButton>(Search::All)) return;
  // Grant runs when the desk asks for the order, so it pays the rubyAmount settled above, the same
  // number that the label shows.
  OrderDesk::Sell(node, [this] { return Grant(); });
}

OrderGrant ShopRubyBtnController::Grant() const {
  return {.contents = {.rubies = rubyAmount, .unlimitedMinutes = limitedEnergy}};
}

void ShopRubyBtnController::Update() {
  // A row without a target of its own has no icon to pulse until its first purchase finds one.
  if (rubyIcon) PulseIcon(*rubyIcon, timeStamp);
}

void ShopRubyBtnController::OnClickBuyRuby() {
  PlayPurchaseSound();
  if (!node.IsActive()) return;
  // The target found is kept in the field, because Update pulses that same node when the rubies
  // land.
  rubyIcon = TargetOf(node, rubyIcon, &ShopController::RubyIcon);
  if (!rubyIcon) return;
  FlyScattered(rubyPropPrefab, node, *rubyIcon, kRubyFlight, [self = Ref(this)] {
    if (self) self->timeStamp = Time::Now(Clock::Real);
  });
}

void ShopRubyBtnController::OnClickShowMore() {
  if (const Ref<ShopController> shop = node.GetInParents<ShopController>()) shop->OnShowMore();
}

OrderGrant ShopRubyInGameBtnController::Grant() const {
  // The source is spelled differently from the default "buy_IAP", so these rubies are reported
  // under a name of their own. No energy is paid here.
  return {.contents = {.rubies = rubyAmount}, .rules = {.rubySource = "buy_iap"}};
}

void ShopRubyInGameBtnController::OnClickBuy() {
  PlayPurchaseSound();
  if (!node.IsActive() || !rubyIcon) return;
  AfterReal(kInLevelRubyDelay, [this] {
    // Checked again, since the counter may have gone during the delay.
    if (rubyIcon) FlyCurvedInLevel(rubyPropPrefab, *rubyIcon, kRubyProps);
  });
}

void ShopPackController::Start() {
  if (energyText && limitedEnergy > 0) energyText->SetText(UnlimitedTimeText(limitedEnergy));
  // The pass rows open their offers instead.
  if (!node.GetInChildren<PurchaseButton>(Search::All)) return;
  // The fields are read when the order is described. The default rules apply, so the purchase is
  // logged and its rubies are reported.
  OrderDesk::Sell(node, [this] {
    return OrderGrant{
        .contents = {
            .rubies = rubyAmount, .unlimitedMinutes = limitedEnergy, .itemIds = itemIds, .itemAmounts = itemCounts}};
  });
}

std::optional<PassId> ShopPackController::PassOfRow() const {
  // The first mark that is set wins; a row with none is an ordinary bundle, which OnEnable leaves
  // alone.
  if (isGoldPassPack) return PassId::EventPass;
  if (isChrismastNightPack) return PassId::ChristmasNight;
  if (isEasterDayPassPack) return PassId::EasterDayPass;
  return std::nullopt;
}

// The package tab lives as long as the menu: a pass bought from it must not stay on offer at the next opening.
void ShopPackController::OnEnable() {
  const std::optional<PassId> pass = PassOfRow();
  if (!pass) return;
  // Only a definite false hides the row. No verdict, as for an event pass outside its days, keeps
  // the template's state and still fills in the price.
  if (const std::optional<bool> shows = PassRowShows(ShopKeysOf(*pass)); shows && !*shows) {
    node.SetActive(false);
    return;
  }
  const Template& offer = *pass == PassId::EventPass        ? goldPassPackPrefabs
                          : *pass == PassId::ChristmasNight ? goldPassChristmasNightPackPrefabs
                                                            : goldPassEasterDayPassPackPrefabs;
  if (priceText && offer) ShowPassPrice(*priceText, offer);
}

void ShopPackController::BTN_Click_OpenGoldPass() {
  // One debounce serves the three pass buttons. The Open functions do not go through it, so a
  // button wired to them directly would lose the protection against double taps.
  if (clicks.Accept()) OpenPackPanel();
}

void ShopPackController::BTN_Click_OpenGoldPassChristmasNight() {
  if (clicks.Accept()) OpenPackPanelChristmasNight();
}

void ShopPackController::BTN_Click_OpenGoldPassEasterDayPass() {
  if (clicks.Accept()) OpenPackPanelEasterDayPass();
}

void ShopPackController::OpenPackPanel() { OpenPassOfferFromShop(ShopKeysOf(PassId::EventPass), goldPassPackPrefabs); }

void ShopPackController::OpenPackPanelChristmasNight() {
  OpenPassOfferFromShop(ShopKeysOf(PassId::ChristmasNight), goldPassChristmasNightPackPrefabs);
}

void ShopPackController::OpenPackPanelEasterDayPass() {
  OpenPassOfferFromShop(ShopKeysOf(PassId::EasterDayPass), goldPassEasterDayPassPackPrefabs);
}

void ShopPackController::OnClickBuy() {
  // A bundle without rubies skips the ruby flight, but its item props still fly.
  ShowBundleBought(node, rubyAmount > 0, rubyPropPrefab, itemPropPrefab, rubyIcon, itemIcon);
}

void ShopPackIngameBtnController::Start() {
  if (rubyAmountText) rubyAmountText->SetText(rubyAmount);
  // Rubies are still reported under the default source; only the purchase log is turned off.
  OrderDesk::Sell(node, [this] {
    return OrderGrant{.contents = {.rubies = rubyAmount,
                                   .unlimitedMinutes = limitedEnergy,
                                   .itemIds = itemIds,
                                   .itemAmounts = itemCounts},
                      .rules = {.logsPurchase = false}};
  });
}

void ShopPackIngameBtnController::OnClickBuy() {
  PlayPurchaseSound();
  // Both flights share this one target, so without it the purchase is only heard.
  if (!node.IsActive() || !packIcon) return;
  if (rubyAmount > 0) FlyCurvedInLevel(rubyPropPrefab, *packIcon, kRubyProps);
  FlyCurvedInLevel(itemPropPrefab, *packIcon, kInLevelItemProps);
}

void ShopRemoveAds::Start() {
  if (PlayerClassifyController::instance->IsPassRemoveAdsRequirement()) node.SetActive(false);
  OrderDesk::Sell(node, [] {
    // With reportsRubies left on, GrantPurchase would report zero rubies earned for this order.
    return OrderGrant{.contents = {.removesAds = true}, .rules = {.logsPurchase = false, .reportsRubies = false}};
  });
}

// Only hides the row; the marks that remove the ads are set by GrantPurchase.
void ShopRemoveAds::OnBtnBuyClick() { node.SetActive(false); }

void ShopRubyConfigShowAdsIconController::Start() {
  // Sets the icon either way, whatever the template had, and only at the start: a switch that
  // changes later does not move it.
  adsIcon->SetActive(PlayerClassifyController::instance->isIosReviewAndIconAds.ios_review_is_show_remove_ads_icon);
}

}  // namespace pan
