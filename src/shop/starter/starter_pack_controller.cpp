/*
 * Shows a starter offer, at one of two cuts, to a player with no recorded spending, both as a menu
 * button and as a panel. The button's cut is chosen in CalculateTimeAndDisplay from the time since
 * the first offer; Update then only redraws the clock. The panel hands its contents to OrderDesk
 * when it starts, and its closing has the button worked out again before the menu goes on. Button
 * and panel share the stored stamps and the time helpers above the classes.
 */
#include "shop/starter/starter_pack_controller.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/data/text.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "menu/home/main_menu_controller.h"
#include "platform/purchase_button.h"
#include "shop/order_desk.h"

namespace pan {

REGISTER_COMPONENT(StarterPackController, Component);
REGISTER_COMPONENT(StarterPackPanelController, UIView);

namespace {

double PurchaseTotal() { return DataController::instance->gameData.userIapValue; }

// The time left never shows more than the whole.
double SecondsOf50(int lifeTime) {
  // With a life of 10800 seconds and 3600 passed, 7200 are left. Should Since come out at -600,
  // the cap gives 10800 and not 11400. Past the life the result is negative, which callers treat
  // as over.
  return std::min<double>(lifeTime, lifeTime - TimeStamp::Since(prefs::kStarterPack.Get(), TimeStamp::UtcNow()));
}

/// The deeper cut runs to each midnight, the half price for its life from the first offer.
double SecondsLeftOf(bool isDeeperCut, int lifeTime) {
  return isDeeperCut ? SecondsToLocalMidnight() : SecondsOf50(lifeTime);
}

}  // namespace

bool StarterPackController::CanDisplayPack() {
  return PurchaseTotal() == 0 && prefs::kStarterPack.Get() != 0 && prefs::kHasBuyStarterPack.Get() == 0;
}

bool StarterPackController::ShouldOffer90PercentSale(int lifeTime) {
  const float first = prefs::kStarterPack.Get();
  // A stamp of 0 means that the pack was not offered yet; without the first test it would count as
  // a very old offer and bring the deeper cut at once.
  return first != 0 && TimeStamp::Since(first, TimeStamp::UtcNow()) > lifeTime && PurchaseTotal() < 0.1;
}

void StarterPackController::CalculateTimeAndDisplay() {
  if (!CanDisplayPack()) {
    starterPackBtn->SetActive(false);
    return;
  }
  IsOpenStarterPack90 = ShouldOffer90PercentSale(starterPackLifeTime);
  const double left = SecondsLeftOf(IsOpenStarterPack90, starterPackLifeTime);
  saleTag->SetText(IsOpenStarterPack90 ? "80%\noff" : "50%\noff");
  tick.Reset();
  // The answer is not needed, as the text is set below in any case; the call primes the tick for
  // Update.
  tick.Due(left);
  starterPackCountdown->SetText(BlankClock(left));
  starterPackBtn->SetActive(left > 0);
}

// Keeps to the cut that CalculateTimeAndDisplay chose last, so that the clock and the tag speak of
// the same offer.
void StarterPackController::Update() {
  if (!starterPackBtn->IsActive()) return;
  const double left = SecondsLeftOf(IsOpenStarterPack90, starterPackLifeTime);
  if (tick.Due(left)) starterPackCountdown->SetText(BlankClock(left));
}

void StarterPackController::OnClickOpenPanel() {
  // Keeps a quick double tap from opening two panels.
  if (!clicks.Accept()) return;
  if (IsOpenStarterPack90) {
    OpenStarterPackSale90();
  } else {
    OpenPackPanel();
  }
}

// The order of the panel list is fixed: half price first, deeper cut second. A list that lacks one
// makes at() throw.
void StarterPackController::OpenPackPanel() { Open(starterPackPanels.at(0)); }

void StarterPackController::OpenStarterPackSale90() { Open(starterPackPanels.at(1)); }

void StarterPackController::Open(const Template& panel) {
  panel.Instantiate(*cameraCanvas);
  // Taps and popup chains both open a panel through here, so HasDisplayedPackToday learns of
  // either.
  prefs::kStarterPackTimestamp.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  AudioController::instance->PlaySfx(popUpClip);
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
}

bool StarterPackController::HasDisplayedPackToday() const {
  const DateTime shown = TimeStamp::ConvertFromUnixTime(prefs::kStarterPackTimestamp.Get());
  return TimeStamp::ConvertFromUnixTime(TimeStamp::UtcNow()).DayOfYear() == shown.DayOfYear();
}

void StarterPackPanelController::OnStart() {
  OrderDesk::Sell(node, [this] {
    // Every item of the table, the locked ones too.
    const std::vector<int> items = DataController::instance->GetAllItemIds();
    // One of each item: for three ids the amounts are 1, 1, 1. The bought flag travels with the
    // order, and CanDisplayPack reads it to withdraw the offer.
    return OrderGrant{.contents = {.rubies = rubyAmount,
                                   .unlimitedMinutes = unlimitedEnergyTime,
                                   .itemIds = items,
                                   .itemAmounts = std::vector<int>(items.size(), 1)},
                      .rules = {.boughtFlags = {prefs::kHasBuyStarterPack.Key()}}};
  });
  // The translated text is kept as a prefix, so that Update only has to append the clock.
  leftTime = Tr("sale_description").Plain();
  if (unlimitedEnergyText) unlimitedEnergyText->SetText(Tr("offer_minutes", unlimitedEnergyTime));
  const double left = SecondsLeft();
  countDownText->node.SetActive(left > 0);
  tick.Due(left);
  countDownText->SetText(leftTime + BlankClock(left));
}

// A panel of any other product has no clock: its 0 hides the label in OnStart and keeps Update
// from writing to it.
double StarterPackPanelController::SecondsLeft() const {
  const bool isStarter = packId == StarterPackController::kProduct80 || packId == StarterPackController::kProduct50;
  return isStarter ? SecondsLeftOf(packId == StarterPackController::kProduct80, starterPackLifeTime) : 0;
}

void StarterPackPanelController::Update() {
  const double left = SecondsLeft();
  if (left > 0 && tick.Due(left)) countDownText->SetText(leftTime + BlankClock(left));
}

void StarterPackPanelController::OnClickBuy() {
  // Lets the menu's gains run once for each panel, even if the handler is called again.
  if (isPaid) return;
  isPaid = true;
  if (const auto menu = FindComponent<MainMenuController>()) {
    menu->IncreaseGem(node.WorldPosition(), rubyAmount);
    menu->IncreaseItem(node.WorldPosition());
  }
  OnHide();
}

void StarterPackPanelController::OnClose() {
  // A purchase or a lapsed offer may have changed what the button should show while the panel was
  // open.
  if (const auto starter = FindComponent<StarterPackController>()) starter->CalculateTimeAndDisplay();
  const auto menu = FindComponent<MainMenuController>();
  if (!menu) return;
  // The first closing after a level goes on with what follows that level; any other, with the visit's own popups.
  if (LevelDataController::instance->lastestPassedLevel && prefs::kIsShowStarter.Get() == 0) {
    prefs::kIsShowStarter.Set(1);
    menu->DisplayMenuPanel();
  } else {
    menu->SetDisplayMenuSession();
  }
}

}  // namespace pan
