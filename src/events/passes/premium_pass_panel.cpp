#include "events/passes/premium_pass_panel.h"

#include "core/audio/audio_controller.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/scheduler.h"
#include "events/passes/pass_button_link.h"
#include "events/passes/pass_panel.h"
#include "platform/purchase_button.h"
#include "services/analytics/api_controller.h"
#include "shop/order_desk.h"
#include "shop/shop_controller.h"

namespace pan {
namespace {

const Sound kPurchaseSound{"reward/purchase"};

/// The open pass panel of that pass: the one this offer was opened over, or else any in the scene.
Ref<PassPanelController> OpenPassPanel(const Node& offer, PassId pass) {
  if (const Ref<PassPanelController> under = offer.GetInParents<PassPanelController>();
      under && under->Pass() == pass) {
    return under;
  }
  for (const Ref<PassPanelController>& panel : FindComponents<PassPanelController>()) {
    if (panel->Pass() == pass && panel->IsOpen()) return panel;
  }
  return {};
}

}  // namespace

REGISTER_COMPONENT(PremiumPassPanel, UIView);
REGISTER_COMPONENT(GoldPassPanelController, PremiumPassPanel);
REGISTER_COMPONENT(ChristmasNightGoldPanelController, PremiumPassPanel);
REGISTER_COMPONENT(EasterDayPassGoldPanelController, PremiumPassPanel);

PremiumPassPanel::PremiumPassPanel(PremiumPassKind kind)
    : UIView({.closeDelay = kCloseDelay, .clock = Clock::Game}), kind(std::move(kind)) {}

GoldPassPanelController::GoldPassPanelController()
    : PremiumPassPanel(
          {.pass = PassId::EventPass, .product = "com.ruvo.cooking.zentrova.eventpass", .reportsPurchase = false}) {}

ChristmasNightGoldPanelController::ChristmasNightGoldPanelController()
    : PremiumPassPanel({.pass = PassId::ChristmasNight,
                        .product = "com.ruvo.cooking.zentrova.christmasnight",
                        .reportsPurchase = true}) {}

EasterDayPassGoldPanelController::EasterDayPassGoldPanelController()
    : PremiumPassPanel({.pass = PassId::EasterDayPass,
                        .product = "com.ruvo.cooking.zentrova.easterdaypass",
                        .reportsPurchase = true}) {}

void PremiumPassPanel::OnStart() {
  // A pass panel sounds the offer's opening itself.
  if (node.GetInParents<PassPanelController>()) popUpClip = Sound();
  // The purchase's completion is the only way in: no tap, cancel or other product grants the track.
  buyButton->SetProductId(kind.product);
  // The buy key is the one record of the purchase.
  OrderDesk::Sell(*buyButton, [pass = kind.pass] {
    return OrderGrant{
        .rules = {.boughtFlags = {KeysOf(pass).buyPack->Key()}, .logsPurchase = false, .reportsRubies = false}};
  });
  buyButton->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
}

void PremiumPassPanel::OnClickBuy() {
  const PassKeys& keys = KeysOf(kind.pass);
  APIController::instance->LogGameEventAction(keys.eventName);
  AudioController::instance->PlaySfx(kPurchaseSound);
  if (const Ref<PassPanelController> panel = OpenPassPanel(node, kind.pass)) panel->UnlockPremium();
  RefreshPassBadge(kind.pass);
  if (kind.reportsPurchase) {
    const std::string reached = std::to_string(keys.levelReward.Get());
    if (kind.pass == PassId::ChristmasNight) {
      APIController::instance->LogChristmasNightUserBuySuccess(reached);
    } else {
      APIController::instance->LogEasterDayPassUserBuySuccess(reached);
    }
  }
  OnHide();
}

void PremiumPassPanel::OnClose() {
  APIController::instance->LogGameEventAction(KeysOf(kind.pass).eventName);
  // Opened from the shop, the offer hands back to the shop's rubies once it has gone.
  if (isOpenInShop && kind.reportsPurchase && ShopController::instance) {
    Scheduler::After(*ShopController::instance, kCloseDelay, [] { OpenShop(ShopTab::Rubies); });
  }
}

}  // namespace pan
