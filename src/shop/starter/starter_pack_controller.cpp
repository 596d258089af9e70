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

// The stamp is a 32-bit float, which may lie up to half a minute ahead: the time left never shows more than the whole.
double SecondsOf50(int lifeTime) {
  return std::min<double>(lifeTime, prefs::kStarterPack.Get() + lifeTime - TimeStamp::UtcNow());
}

}  // namespace

bool StarterPackController::CanDisplayPack() {
  return PurchaseTotal() == 0 && prefs::kStarterPack.Get() != 0 && prefs::kHasBuyStarterPack.Get() == 0;
}

bool StarterPackController::ShouldOffer90PercentSale(int lifeTime) {
  const double first = prefs::kStarterPack.Get();
  return first != 0 && TimeStamp::UtcNow() - first > lifeTime && PurchaseTotal() < 0.1;
}

void StarterPackController::CalculateTimeAndDisplay() {
  if (!CanDisplayPack()) {
    starterPackBtn->SetActive(false);
    return;
  }
  IsOpenStarterPack90 = ShouldOffer90PercentSale(starterPackLifeTime);
  packLifeTime = IsOpenStarterPack90 ? SecondsToLocalMidnight() : SecondsOf50(starterPackLifeTime);
  saleTag->SetText(IsOpenStarterPack90 ? "80%\noff" : "50%\noff");
  starterPackCountdown->SetText(BlankClock(packLifeTime));
  starterPackBtn->SetActive(packLifeTime > 0);
}

void StarterPackController::Update() {
  const double now = Time::Now(Clock::Game);
  if (now - timeStamp <= 1) return;
  timeStamp = now;
  packLifeTime = std::max(0.0, packLifeTime - 1);
  starterPackCountdown->SetText(BlankClock(packLifeTime));
}

void StarterPackController::OnClickOpenPanel() {
  if (!clicks.Accept()) return;
  if (IsOpenStarterPack90) {
    OpenStarterPackSale90();
  } else {
    OpenPackPanel();
  }
}

void StarterPackController::OpenPackPanel() { Open(starterPackPanels.at(0)); }

void StarterPackController::OpenStarterPackSale90() { Open(starterPackPanels.at(1)); }

void StarterPackController::Open(const Template& panel) {
  panel.Instantiate(*cameraCanvas);
  prefs::kStarterPackTimestamp.Set(static_cast<float>(TimeStamp::UtcNow()));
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
    return OrderGrant{.contents = {.rubies = rubyAmount,
                                   .unlimitedMinutes = unlimitedEnergyTime,
                                   .itemIds = items,
                                   .itemAmounts = std::vector<int>(items.size(), 1)},
                      .rules = {.boughtFlags = {prefs::kHasBuyStarterPack.Key()}}};
  });
  leftTime = Tr("sale_description").Plain();
  if (packId == StarterPackController::kProduct80) {
    packLifeTime = SecondsToLocalMidnight();
  } else if (packId == StarterPackController::kProduct50) {
    packLifeTime = SecondsOf50(starterPackLifeTime);
  }
  if (unlimitedEnergyText) unlimitedEnergyText->SetText(Tr("offer_minutes", unlimitedEnergyTime));
  countDownText->node.SetActive(packLifeTime > 0);
  countDownText->SetText(leftTime + BlankClock(packLifeTime));
}

void StarterPackPanelController::Update() {
  const double now = Time::Now(Clock::Real);
  if (now - timeStamp <= 1) return;
  timeStamp = now;
  packLifeTime -= 1;
  if (packLifeTime < 0) {
    packLifeTime = 0;
    return;
  }
  countDownText->SetText(leftTime + BlankClock(packLifeTime));
}

void StarterPackPanelController::OnClickBuy() {
  if (isPaid) return;
  isPaid = true;
  if (const auto menu = FindComponent<MainMenuController>()) {
    menu->IncreaseGem(node.WorldPosition(), rubyAmount);
    menu->IncreaseItem(node.WorldPosition());
  }
  OnHide();
}

void StarterPackPanelController::OnClose() {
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
