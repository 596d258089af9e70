/*
 * Sells a welcome pack for the highest restaurant the player has reached. The button's controller
 * compares that restaurant with the highest one bought for, and opens the panel that fits the
 * player's rank. The panel registers its grant with OrderDesk, dresses itself for the restaurant's
 * zone, and after a purchase has the button refreshed. The two meet through
 * prefs::kHasBoughtZoneOffer, which the order's rules raise and the button reads.
 */
#include "shop/zone/zone_offer.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/zones/zone_table.h"
#include "platform/purchase_button.h"
#include "shop/order_desk.h"

namespace pan {

REGISTER_COMPONENT(ZoneOfferController, Component);
REGISTER_COMPONENT(ZoneOfferPanelController, UIView);

namespace {

/// The offer ranks from which the richer panels are shown; below the first, the first panel.
constexpr int kFirstRichRank = 3;
constexpr int kFirstIconedRestaurant = 2;

}  // namespace

int ZoneOfRestaurant(int restaurant) {
  // Goes from the last zone down, so the first offset that the restaurant exceeds is the right
  // one. An offset is the last restaurant before its zone: 5 exceeds 4 and lies in zone 1, while 4
  // falls through to zone 0.
  for (int zone = kZoneCount - 1; zone > 0; --zone) {
    if (restaurant > kZoneTable.at(zone).offset) return zone;
  }
  return 0;
}

int ZoneOfferController::GetSalePackIndex() {
  const int rank = DataController::instance->Rank();
  // Ranks above 5 are held at 5: rank 3 gives 1, rank 5 gives 3, and rank 7 also gives 3.
  return rank >= kFirstRichRank ? std::min(rank, 5) - kFirstRichRank + 1 : 0;
}

bool ZoneOfferController::CanShowZoneOfferPanel() {
  const LevelPtr& passed = LevelDataController::instance->lastestPassedLevel;
  // The pointer is empty when no level was passed, so it is tested before its fields are read.
  if (!passed || passed->chapter <= 1 || passed->id != 1) return false;
  return DataController::instance->GetLevelState(passed->chapter, passed->id) == 1;
}

void ZoneOfferController::Start() { ShowZoneOfferBtn(); }

void ZoneOfferController::Update() {
  // Checked at each update but acted on only when the restaurant changes; shownFor starts at -1,
  // which matches no restaurant.
  if (DataController::instance->HighestRestaurant() != shownFor) ShowZoneOfferBtn();
}

void ZoneOfferController::ShowZoneOfferBtn() {
  const int highest = DataController::instance->HighestRestaurant();
  shownFor = highest;
  // The stored mark defaults to 1, so the first restaurant has no pack for sale and the second is
  // the first that does.
  const bool isForSale = prefs::kHasBoughtZoneOffer.Get() < highest;
  zoneOfferBtn->SetActive(isForSale);
  const int icon = highest - kFirstIconedRestaurant;
  // A restaurant without an icon in the list keeps the picture already there, and the button still
  // shows.
  if (isForSale && icon >= 0 && icon < static_cast<int>(iconSprites.size())) {
    zoneOfferBtnIcon->picture = iconSprites[icon];
  }
}

void ZoneOfferController::OnClickZoneOfferBtn() {
  const int index = GetSalePackIndex();
  if (index >= static_cast<int>(zoneOfferPanel.size())) return;
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->OpenPopup(zoneOfferPanel[index]);
}

void ZoneOfferPanelController::SetupData() {
  OrderDesk::Sell(node, [this] {
    return OrderGrant{
        .contents = {.rubies = rubyAmount, .itemIds = itemIds, .itemAmounts = itemAmounts},
        .rules = {.ints = {{prefs::kHasBoughtZoneOffer.Key(), DataController::instance->HighestRestaurant()}},
                  .reportsRubies = rubyAmount > 0}};
  });
  const int highest = DataController::instance->HighestRestaurant();
  packageNameTxt->SetText(Text::Rich("{0} {1}", {Tr("zone_offer_welcome"), Tr("res_name_" + std::to_string(highest))}));
  // The mark is only ever raised, so it holds the highest restaurant shown so far.
  if (prefs::kHasShowZoneOffer.Get() < highest) prefs::kHasShowZoneOffer.Set(highest);
  DisplayZoneSymbol(highest);
}

void ZoneOfferPanelController::DisplayZoneSymbol(int highestRes) {
  const size_t zone = ZoneOfRestaurant(highestRes);
  // Each side is checked on its own, so a shorter list on one side leaves just that symbol
  // unchanged.
  if (zone < leftZoneIconSprites.size()) leftZoneSymbol->picture = leftZoneIconSprites[zone];
  if (zone < rightZoneIconSprites.size()) rightZoneSymbol->picture = rightZoneIconSprites[zone];
  for (const Ref<Node>& decoration : zoneZeroDecorations) decoration->SetActive(zone == 0);
}

void ZoneOfferPanelController::OnClickBuy() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  const Vec2 from = node.WorldPosition();
  if (menu && rubyAmount > 0) menu->IncreaseGem(from, rubyAmount);
  if (menu && PackContents{.itemIds = itemIds, .itemAmounts = itemAmounts}.HasItems()) menu->IncreaseItem(from);
  AudioController::instance->PlaySfx(Sound("reward/ruby"));
  if (const Ref<ZoneOfferController> offer = FindComponent<ZoneOfferController>(Search::All)) {
    // A purchase does not change the highest restaurant, so Update alone would not notice it and
    // the button needs this call.
    offer->ShowZoneOfferBtn();
  }
  OnHide();
}

// Back to whichever chain the menu was running: the one after a won level, or the one of the app's start.
void ZoneOfferPanelController::OnClose() {
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) menu->ResumePopupChain();
}

}  // namespace pan
