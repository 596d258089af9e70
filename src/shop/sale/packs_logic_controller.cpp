/*
 * Decides what the sale button shows and when an offer may open by itself. Start copies the
 * product lists into tiers; reloadSale plans an offer from them and the player's pack tier, and
 * keeps both for the countdown and the choice of panel. Update only refreshes the label, so a
 * showing that runs out is replaced at the next reloadSale. Opening a panel stores its time, from
 * which the automatic checks measure their gap.
 */
#include "shop/sale/packs_logic_controller.h"

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/time/wall_clock.h"
#include "menu/home/main_menu_controller.h"
#include "shop/offer_clock.h"
#include "shop/starter/starter_pack_controller.h"

namespace pan {

REGISTER_COMPONENT(PacksLogicController, Component);

namespace {

/// The sale began after this local day.
const DateTime kSaleSeasonAfter{2021, 1, 5};
constexpr double kShortGap = 21600;
// Six and twelve hours in seconds. An offer opened 7 hours (25200 s) ago may return after enough
// wins or losses, or with no energy left, but a quiet run still has to wait.
constexpr double kLongGap = 43200;

bool IsSaleOn() {
  // The comparison is strict, so 5 January itself is still outside the season.
  return WallClock::LocalNow().Date() > kSaleSeasonAfter && PlayerClassifyController::instance->salePackData.isactive;
}

std::array<std::string, 3> ThreeOf(const std::vector<std::string>& ids) { return {ids.at(0), ids.at(1), ids.at(2)}; }

/// Whether an offer that last opened `gap` seconds ago may open again by itself. A quiet run waits twice as long.
bool HasGapPassed(double gap, bool isQuiet) { return gap > kShortGap && (!isQuiet || gap > kLongGap); }

bool IsQuiet() { return !PacksLogicController::CheckWinLoseOpenCondition() && DataController::instance->Energy() > 0; }

}  // namespace

void PacksLogicController::Start() {
  tiers = {ThreeOf(originPacksId), ThreeOf(saleLevel1PacksId), ThreeOf(saleLevel2PacksId)};
  reloadSale();
}

void PacksLogicController::reloadSale() {
  // Everything is hidden first, so the early returns below leave no button or look behind.
  saleBtn->SetActive(false);
  for (const Ref<Node>& look : packIcons) look->SetActive(false);
  if (!IsSaleOn()) return;
  packTier = PlayerClassifyController::instance->GetPlayerClassifyLevelForPack();
  offer = PlanSale(tiers, packTier, TimeStamp::UtcNow());
  // countDownText still points at the previous offer's label here, so it has to be hidden before a
  // new look replaces it.
  if (offer.hidesCountdown && countDownText) countDownText->node.SetActive(false);
  if (offer.pack.empty()) return;
  saleBtn->SetActive(true);
  packIcons.at(SaleOffer::kOriginLook)->SetActive(offer.showsOriginLook);
  packIcons.at(SaleOffer::kSaleLook)->SetActive(offer.showsSaleLook);
  countDownText = packIcons.at(offer.countdownLook)->GetInChildren<Label>(Search::All);
  countDownText->node.SetActive(true);
  ShowCountdown();
}

double PacksLogicController::GetPackCycleTime() const {
  return SaleCycleTime(tiers, PlayerClassifyController::instance->GetPlayerClassifyLevelForPack());
}

void PacksLogicController::Update() {
  if (!countDownText || !countDownText->node.IsActive()) return;
  if (tick.Due(offer.SecondsLeft(TimeStamp::UtcNow()))) ShowCountdown();
}

void PacksLogicController::ShowCountdown() {
  if (countDownText) countDownText->SetText(ShortClock(offer.SecondsLeft(TimeStamp::UtcNow())));
}

const Template& PacksLogicController::GetActiveSalePrefab() const {
  // An index from 3 up moves to the next tier, while its remainder picks the stage: packTier 2
  // with index 4 gives tier index 2 in salePacksLevel1.
  const int tierIndex = SalePanelTier(offer, packTier);
  switch (offer.index % 3) {
    case 2: return salePacksLevel2.at(tierIndex);
    case 1: return salePacksLevel1.at(tierIndex);
    default: return originPacks.at(tierIndex);
  }
}

void PacksLogicController::OnClickOpenPackPanel() {
  // A pack on offer also means that packTier is at least 1, which keeps the index into the prefab
  // lists from going negative.
  if (PlayerClassifyController::instance->GetPlayerClassifyLevelForPack() < 1 || offer.pack.empty()) return;
  prefs::kPackTimestamp.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  GetActiveSalePrefab().Instantiate(*cameraCanvas);
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
}

bool PacksLogicController::CheckWinLoseOpenCondition() {
  const PlayerClassifyController& classes = *PlayerClassifyController::instance;
  return classes.winCount >= 3 || classes.loseCount > 2;
}

bool PacksLogicController::CanOpenPackPanel() const {
  const double now = TimeStamp::UtcNow();
  const bool isQuiet = IsQuiet();
  return PlayerClassifyController::instance->GetPlayerClassifyLevelForPack() >= 1 &&
         StarterPackController::CanDisplayPack() &&
         HasGapPassed(TimeStamp::Since(prefs::kStarterPackTimestamp.Get(), now), isQuiet) &&
         HasGapPassed(TimeStamp::Since(prefs::kPackTimestamp.Get(), now), isQuiet);
}

void PacksLogicController::CheckAndOpenPackPanel() {
  const double now = TimeStamp::UtcNow();
  const bool isQuiet = IsQuiet();
  const double starterGap = TimeStamp::Since(prefs::kStarterPackTimestamp.Get(), now);
  if (StarterPackController::CanDisplayPack() && starterGap > kShortGap) {
    // A displayable starter pack past six hours holds back the sale even when it does not open: in
    // a quiet run 8 hours after its last opening, neither appears.
    if (HasGapPassed(starterGap, isQuiet)) FindComponent<StarterPackController>()->OnClickOpenPanel();
    return;
  }
  const bool hasTier = PlayerClassifyController::instance->GetPlayerClassifyLevelForPack() >= 1;
  if (hasTier && HasGapPassed(TimeStamp::Since(prefs::kPackTimestamp.Get(), now), isQuiet)) OnClickOpenPackPanel();
}

}  // namespace pan
