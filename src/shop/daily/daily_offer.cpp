/*
 * Sells two packs and gives one free video reward per local day, with the claims kept in
 * preferences that the button, the panel and the rows share. The button's countdown checks those
 * claims again as it ticks. The panel first clears the claims of an earlier day, then picks its
 * rows by the player's rank. A row hands its contents to OrderDesk as a grant, while the free
 * reward is paid here directly.
 */
#include "shop/daily/daily_offer.h"

#include "core/audio/audio_controller.h"
#include "core/content/level_id.h"
#include "core/panels/ui_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/prefs.h"
#include "core/time/countdown_tick.h"
#include "engine/data/localization.h"
#include "engine/data/preferences.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "platform/purchase_button.h"
#include "progression/energy/energy_controller.h"
#include "progression/widgets/countdown_text.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"
#include "shop/order_desk.h"

namespace pan {
namespace {

const IntPref kWatchedDailyAds{"watched_daily_ads"};
const IntPref kIsShowRateUs{"isShowRateUs"};
// Keyed by place in the panel, "DailyOffer0" and "DailyOffer1", not by template: a rank that
// changes during the day brings other packs but leaves a bought place covered.
IntPref RowBought(int position) { return IntPref(fmt::format("DailyOffer{}", position)); }

constexpr char kAdPlacement[] = "DailyOffer";
constexpr int kRewardRubies = 5;
constexpr int kRewardGold = 200;
constexpr int kRewardMinutes = 10;
/// The level whose first stage, won just now, makes the offer's close ask for a rating once.
constexpr LevelId kRateUsLevel{1, 7};
constexpr double kTapGap = 0.5;

int Today() { return WallClock::LocalNow().DayOfYear(); }

Ref<MainMenuController> Menu() { return FindComponent<MainMenuController>(); }

}  // namespace

namespace daily_offer {

// Rank 3 gives 2, so templates 2 and 3 are shown. The cap at 3 leaves room for the second row:
// rank 5 gets templates 3 and 4.
int FirstRowOf(int rank) { return std::clamp(rank - 1, 0, 3); }

// Has to run before the panel reads the claims. With day 40 stored and today 41, both row flags
// and the video flag go back to 0; on the same day it returns early and the claims stand.
void ResetIfNewDay() {
  if (prefs::kDayOfYear.Get() == Today()) return;
  prefs::kDayOfYear.Set(Today());
  for (int position = 0; position < kRows; ++position) RowBought(position).Set(0);
  kWatchedDailyAds.Set(0);
}

bool IsRowBought(int position) { return RowBought(position).Get() == 1; }

bool IsRewardWatched() { return kWatchedDailyAds.Get() != 0; }

// The day is compared too because the claims are cleared when the panel opens, and the panel opens
// from this button. Without that, three claims from yesterday would keep the button hidden.
bool HasSomethingLeft() {
  const bool isAllTaken = kWatchedDailyAds.Get() != 0 && RowBought(0).Get() != 0 && RowBought(1).Get() != 0;
  return !isAllTaken || prefs::kDayOfYear.Get() != Today();
}

// At 22:30:00 this gives 5400; the cast drops a fraction of a second.
int SecondsToMidnight() {
  const DateTime now = WallClock::LocalNow();
  return static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds());
}

}  // namespace daily_offer

REGISTER_COMPONENT(DailyOfferController, Component);
REGISTER_COMPONENT(DailyOfferPanelController, UIView);
REGISTER_COMPONENT(DailyOfferItemController, Component);

void DailyOfferController::Start() { DisplayOfferBtn(); }

// The old routine is stopped first, so that enabling again does not leave two countdowns writing
// to one label.
void DailyOfferController::OnEnable() {
  countdown.Stop();
  countdown = StartRoutine(CoundownTime());
}

void DailyOfferController::OnDisable() { countdown.Stop(); }

void DailyOfferController::DisplayOfferBtn() {
  // This holds the answer of the claims alone; the menu gate counts only towards what is shown.
  CanShowDailyOffer = daily_offer::HasSomethingLeft();
  const bool isShown = CanShowDailyOffer && gates::kDailyReward.IsPassed();
  dailyOfferBtn->SetActive(isShown);
  if (Ref<Node> frame = dailyOfferBtn->Parent()) frame->SetActive(isShown);
}

Routine DailyOfferController::CoundownTime() {
  while (true) {
    // Read from the clock at each tick, so that a day that turns while the menu is open brings the button back.
    duration = daily_offer::SecondsToMidnight();
    DisplayOfferBtn();
    if (duration <= 0) {
      coundownTime->node.Parent()->SetActive(false);
      co_return;
    }
    coundownTime->SetText(CountdownText(static_cast<int>(duration), CountdownStyle::Clock));
    co_await WaitReal(CountdownTick::ToNextWallSecond());
  }
}

void DailyOfferController::OnClickShowDailyOfferPanel() { OnClickShowDailyPanel(); }

void DailyOfferController::OnClickShowDailyPanel() {
  const double now = Time::Now();
  // The starting value of -1 lets the first tap through. After a tap at 10.0, one at 10.3 is
  // dropped without extending the gap, so one at 10.5 opens the panel.
  if (lastTap >= 0 && now - lastTap < kTapGap) return;
  lastTap = now;
  Ref<MainMenuController> menu = Menu();
  if (!menu) return;
  const Ref<Node> panel = menu->OpenPopup(dailyOfferPrefab);
  panel->Require<DailyOfferPanelController>().onCloseCallback = [self = Ref(this)] {
    if (self) self->DisplayOfferBtn();
  };
}

void DailyOfferPanelController::OnStart() {
  // The day's claims are cleared before the free reward is judged, so a new day's first look offers it.
  SetupDailyOffer();
  adsBlur->SetActive(daily_offer::IsRewardWatched() || !AdsController::instance->IsRewardVideoAdsReady());
  ShowDailyOffer();
}

void DailyOfferPanelController::SetupDailyOffer() { daily_offer::ResetIfNewDay(); }

void DailyOfferPanelController::ShowDailyOffer() {
  const int first = daily_offer::FirstRowOf(DataController::instance->Rank());
  for (int position = 0; position < daily_offer::kRows; ++position) {
    // The first template is at most 3, so the list needs five entries to serve every rank; at()
    // throws when one is missing.
    DailyOfferPrefabs.at(first + position).Instantiate<DailyOfferItemController>(*ItemPanel)->Init(position);
  }
}

void DailyOfferPanelController::OnClickAds() {
  AdsController::instance->ShowVideoReward(WhileAlive(*this, &DailyOfferPanelController::OnEarnReward), {},
                                           kAdPlacement);
}

void DailyOfferPanelController::OnEarnReward() {
  // A second video that ends after the reward was paid gives nothing.
  if (daily_offer::IsRewardWatched()) return;
  adsBlur->SetActive(true);
  DataController& data = *DataController::instance;
  const Vec2 from = rewardTab->WorldPosition();
  // Only the menu's side of the reward depends on the menu. The balances change in AddRuby and
  // AddGold below, so the player is paid without one.
  if (Ref<MainMenuController> menu = Menu()) {
    menu->IncreaseGem(from, kRewardRubies);
    menu->IncreaseCoin(from, kRewardGold);
  }
  data.AddRuby(kRewardRubies);
  data.AddGold(kRewardGold);
  UIController::instance->menu.unlimitedEnergyComing.Emit();
  data.AddUnlimitedEnergy(kRewardMinutes);
  if (Ref<EnergyController> energy = FindComponent<EnergyController>()) energy->PlayUnlimitedEnergyEffect(rewardTab);
  APIController& api = *APIController::instance;
  api.LogEventEarnRuby(kRewardRubies, "reward");
  api.LogEventEarnGold(kRewardGold, "reward");
  kWatchedDailyAds.Set(1);
  prefs::kTotalWatchedAds.Add(1);
  // Saves, and lowers the rank of a player who watches rather than buys.
  data.AddIapDaily(0);
}

void DailyOfferPanelController::OnClose() {
  Ref<MainMenuController> menu = Menu();
  if (!menu) return;
  // A level must have been passed, the state of level 7 in chapter 1 must be exactly 1, and the
  // flag must be unset. A state of 2 no longer counts.
  const bool isRateUsDue = LevelDataController::instance->lastestPassedLevel &&
                           DataController::instance->GetLevelState(kRateUsLevel.chapter, kRateUsLevel.level) == 1 &&
                           kIsShowRateUs.Get() == 0;
  if (isRateUsDue) {
    kIsShowRateUs.Set(1);
    menu->ShowRateUs();
  } else {
    menu->SetDisplayMenuSession();
  }
}

// The index must be 0 or 1: it picks the picture, the bought flag and the ribbon, which marks the
// second row.
void DailyOfferItemController::Init(int indexPack) {
  rankValue = indexPack;
  iconPack->picture = iconPackSprites.at(indexPack);
  ribbon->SetActive(indexPack == 1);
  blur->SetActive(daily_offer::IsRowBought(indexPack));
  rubyText->SetText(rubyAmount);
  goldText->SetText(goldAmount);
  energyText->node.Parent()->SetActive(unlimitedEnergyTime > 0);
  energyText->SetText(Tr("daily_offer_minutes", unlimitedEnergyTime));
  // The fields are read when this function is called, not here. The row at position 1 names the
  // flag "DailyOffer1", the same one that IsRowBought reads.
  OrderDesk::Sell(node, [this] {
    return OrderGrant{.contents = {.rubies = rubyAmount, .gold = goldAmount, .unlimitedMinutes = unlimitedEnergyTime},
                      .rules = {.boughtFlags = {RowBought(rankValue).Key()}, .rankValue = packValue}};
  });
}

// Leaves the player's data alone, as the contents are in the grant from Init. What remains is to
// show, log and cover the row, then close the panel.
void DailyOfferItemController::OnClickBuyDailyOffer() {
  const Vec2 from = iconPack->node.WorldPosition();
  if (Ref<MainMenuController> menu = Menu()) {
    menu->IncreaseGem(from, rubyAmount);
    menu->IncreaseCoin(from, goldAmount);
  }
  APIController::instance->LogEventEarnGold(goldAmount, "buy_IAP");
  AudioController::instance->PlaySfx(Sound("reward/ruby"));
  blur->SetActive(true);
  if (Ref<DailyOfferPanelController> panel = node.GetInParents<DailyOfferPanelController>()) {
    panel->CloseAfterPurchase();
  }
}

}  // namespace pan
