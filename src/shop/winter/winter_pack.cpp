/*
 * Drives the winter pack on the main menu: the button asks WinterStages for the current offer,
 * counts its window down and opens the panel that the offer names. The panel hands its grant to
 * OrderDesk, and on a purchase or on closing it finds the button's controller and tells it to hide
 * or to work out its stage again. The two share the stored start of the window in
 * prefs::kWinterPack, which the panel reads once when it starts.
 */
#include "shop/winter/winter_pack.h"

#include "core/audio/audio_controller.h"
#include "core/player/data_controller.h"
#include "core/time/time_stamp.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "menu/home/main_menu_controller.h"
#include "platform/analytics.h"
#include "platform/purchase_button.h"
#include "shop/iap_pack_helper.h"
#include "shop/offer_clock.h"
#include "shop/order_desk.h"

namespace pan {

REGISTER_COMPONENT(WinterPackController, Component);
REGISTER_COMPONENT(WinterPackPanelController, UIView);

namespace {

void LogWinterPack(const std::string& what) { Analytics::Get().LogEvent("winter_pack", {{what, 1}}); }

}  // namespace

void WinterPackController::Start() {
  // Comes before the first display, which reads the window's start that this may store.
  WinterStages::StartSeason(TimeStamp::LocalNow());
  CalculateTimeAndDisplay();
}

void WinterPackController::CalculateTimeAndDisplay() {
  // The button's own active flag goes in, so a stage that does not decide for itself leaves the
  // button as it is.
  offer = WinterStages::CalculateTimeAndDisplay(TimeStamp::LocalNow(), winterPackBtn->IsActiveSelf());
  saleTag->SetText(offer.tag);
  winterPackBtn->SetActive(offer.isShown);
  tick.Reset();
}

void WinterPackController::Update() {
  // While the button is hidden neither the countdown nor the stage moves on from here; Start and
  // ShowIcon work it out again.
  if (!winterPackBtn->IsActive()) return;
  const double left = offer.SecondsLeft(TimeStamp::LocalNow());
  // A window that runs out moves the button on to the stage after it.
  if (left <= 0) return CalculateTimeAndDisplay();
  if (tick.Due(left)) winterPackCountdown->SetText(BlankClock(left));
}

void WinterPackController::OnClickOpenPanel() {
  const double now = Time::Now();
  if (now - clickTimeStamp < kTapGap) return;
  // Set for accepted taps only, so ignored taps do not lengthen the gap. The field starts at minus
  // the gap, which lets a tap at time 0 through.
  clickTimeStamp = now;
  OpenPackPanel();
}

void WinterPackController::OpenPackPanel() {
  // A stage without a panel in the list opens nothing, and leaves the log and the stored time
  // alone.
  if (offer.panel >= static_cast<int>(WinterPanelPrefabs.size())) return;
  LogWinterPack("open");
  prefs::kWinterPackTimestamp.Set(TimeStamp::ToStored(TimeStamp::LocalNow()));
  if (const Ref<MainMenuController> menu = FindComponent<MainMenuController>()) {
    menu->OpenPopup(WinterPanelPrefabs[offer.panel]);
  }
  AudioController::instance->PlaySfx(popUpClip);
}

void WinterPackController::OnBuy() { winterPackBtn->SetActive(false); }

void WinterPackController::ShowIcon() {
  CalculateTimeAndDisplay();
  if (WinterStages::CanShowPackSweet()) {
    // The call above keeps a button that OnBuy has hidden as it was; asking again with true makes
    // the last pack's button show.
    offer = WinterStages::CalculateTimeAndDisplay(TimeStamp::LocalNow(), true);
    saleTag->SetText(offer.tag);
    winterPackBtn->SetActive(true);
  }
}

OrderGrant WinterPackPanelController::Grant() const {
  OrderGrant grant{
      .contents = {.rubies = rubyAmount,
                   .unlimitedMinutes = unlimitedEnergyTime,
                   .itemIds = itemIds,
                   .itemAmounts = itemAmounts},
      .rules = {.boughtFlags = {packId}, .raisesRank = true, .logsPurchase = false, .reportsRubies = rubyAmount > 0}};
  // Adds the changes that end the first two stages to the order's rules, so they go with the order
  // and nothing is stored here.
  WinterStages::RecordPurchase(grant.rules);
  return grant;
}

void WinterPackPanelController::OnStart() {
  OrderDesk::Sell(node, [this] { return Grant(); });
  packLifeTime = IAPPackHelper::GetPackLifeTime(packId);
  // Kept as a copy, so a later change to the stored start does not move this panel's countdown.
  packTimeStamp = prefs::kWinterPack.Get();
  countDownText->node.SetActive(packTimeStamp + packLifeTime - TimeStamp::LocalNow() > 0);
  ShowCountdown();
  if (energyText && unlimitedEnergyTime > 0) {
    // The amount is in minutes, and kSecondsPerMinute serves as the 60 minutes of an hour: 120
    // reads as 2 hours, while 90 stays 90 minutes.
    const bool inHours = unlimitedEnergyTime % kSecondsPerMinute == 0;
    energyText->SetText(Tr(inHours ? "shop_hours" : "shop_minutes",
                           inHours ? unlimitedEnergyTime / kSecondsPerMinute : unlimitedEnergyTime));
  }
}

double WinterPackPanelController::SecondsLeft() const {
  // A temporary offer is built just to use its clamping, so button and panel count by the same
  // rule.
  const WinterOffer window{.windowStart = packTimeStamp, .lifeTime = packLifeTime};
  return window.SecondsLeft(TimeStamp::LocalNow());
}

void WinterPackPanelController::ShowCountdown() {
  const double left = SecondsLeft();
  if (left > 0) countDownText->SetText(Tr("winter_time_left", BlankClock(left)));
}

void WinterPackPanelController::Update() {
  if (tick.Due(SecondsLeft())) ShowCountdown();
}

void WinterPackPanelController::OnClickBuy() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  const Vec2 from = node.WorldPosition();
  if (menu && rubyAmount > 0) menu->IncreaseGem(from, rubyAmount);
  // Building a grant only fills a struct, so calling it here to ask about items stores nothing.
  if (menu && Grant().contents.HasItems()) menu->IncreaseItem(from);
  // Must be set before OnHide, since OnClose reads it to decide whether the popup chain goes on.
  isBought = true;
  if (const Ref<WinterPackController> winter = FindComponent<WinterPackController>(Search::All)) winter->OnBuy();
  LogWinterPack("buy_sucess");
  OnHide();
}

// Once a pack was bought nothing follows; a panel closed unbought hands back to the chain that was running.
void WinterPackPanelController::OnClose() {
  const Ref<MainMenuController> menu = FindComponent<MainMenuController>();
  if (menu && !isBought) menu->ResumePopupChain();
  if (const Ref<WinterPackController> winter = FindComponent<WinterPackController>(Search::All)) winter->ShowIcon();
}

}  // namespace pan
