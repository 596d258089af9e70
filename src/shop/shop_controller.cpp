/*
 * Keeps one shop window in the menu and lays it out for the tab held in tempPanelIndex. Opening
 * the shop or switching tabs sets that value and reaches OnShow, which opens a closed window and
 * fills an open one. While the window is open, Update keeps the balances current. Closing removes
 * the ruby panel after a short delay, so the next visit builds one for the class the player has by
 * then.
 */
#include "shop/shop_controller.h"

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menu/home/main_menu_controller.h"
#include "play/play_prefs.h"
#include "services/rewards/free_reward_panels.h"
#include "shop/shop_pass_rows.h"

namespace pan {

REGISTER_COMPONENT(ShopController, UIView);
REGISTER_COMPONENT(ScrollForShopRubyController, Component);

void ShopController::Awake() {
  // A copy that fails to claim the instance is left without a body.
  if (!ClaimInstance()) return;
  body = shopPanel;
}

void ShopController::OpenShopPanel(int panelIndex) {
  // Out-of-range numbers go to the nearest tab: 0 opens packages and 7 opens rubies.
  const auto tab = static_cast<ShopTab>(std::clamp(panelIndex, 1, 3));
  tempPanelIndex = tab;
  if (IsOpen()) {
    Play("Appear");
    return OnShow();
  }
  // A close under way would hide the window that is opening.
  closing.Stop();
  ComeToFront();
  Open();
}

void ShopController::ShowTab(ShopTab tab) {
  tempPanelIndex = tab;
  OnShow();
}

void ShopController::OnShow() {
  DataController::instance->isTutBooster = false;
  // A closed window is only opened here; the layout below runs when OnOpen calls OnShow again.
  if (!IsOpen()) {
    closing.Stop();
    ComeToFront();
    Open();
    return;
  }
  packagePanel->SetActive(tempPanelIndex == ShopTab::Packages);
  itemPanel->SetActive(tempPanelIndex == ShopTab::Items);
  // Built on the first look at the tab and then only hidden, so a panel put there by OnShowMore
  // survives a switch of tabs.
  if (tempPanelIndex == ShopTab::Rubies && !rubyPanel) {
    prefs::kShopLocation.Set("shop_full_inhome");
    BuildRubyPanel(rubyPanelPrefabs.at(PlayerClassifyController::instance->GetPlayerClassifyLevel()));
  }
  if (rubyPanel) rubyPanel->SetActive(tempPanelIndex == ShopTab::Rubies);
  const auto index = static_cast<size_t>(tempPanelIndex) - 1;
  if (index < tabs.size() && !tabs[index]->IsOn()) tabs[index]->SetOnSilently(true);
  ShowBalances();
}

// Popups open at the end of the menu's canvas, after the panels that stay in the scene: the window moves there too, so
// that it opens in front of the refill, the quest swap or the weekend offer that found the player short.
void ShopController::ComeToFront() {
  if (const Ref<Canvas> canvas = node.GetInParents<Canvas>()) {
    node.SetParent(canvas->node);
  } else {
    node.BringToFront();
  }
}

// What was bought, or spent on boosters, shows at once.
void ShopController::Update() {
  if (IsOpen()) ShowBalances();
}

void ShopController::ShowBalances() {
  const DataController& data = *DataController::instance;
  // The exchange stores the new balance and returns the old one. The starting value of -1 makes a
  // first balance of 0 count as a change.
  if (std::exchange(shownRubies, data.Ruby()) != data.Ruby()) rubyText->SetText(data.Ruby());
  if (std::exchange(shownGold, data.Gold()) != data.Gold()) goldText->SetText(data.Gold());
}

void ShopController::OnOpen() {
  // In front of the menu, which then counts it as an open popup.
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
  OnShow();
}

void ShopController::BuildRubyPanel(const Template& from) {
  if (rubyPanel) rubyPanel->Destroy();
  rubyPanel = from.Instantiate(*rubyPanelContainer);
}

void ShopController::OnShowMore() {
  const bool withAds = PlayerClassifyController::instance->GetPlayerClassifyLevel() == 2;
  BuildRubyPanel(withAds ? rubyPanelFullWithAds : rubyPanelFullWithoutAds);
}

void ShopController::OnClose() {
  // Reopening within the delay stops this task, which keeps the ruby panel and leaves the callback
  // for the next close.
  closing = After(
      kCloseDelay,
      [this] {
        if (rubyPanel) rubyPanel->Destroy();
        rubyPanel = {};
        // Emptied before the call, so a callback may set a new one without losing it.
        if (const auto callback = std::exchange(onShopClose, nullptr)) callback();
      },
      Clock::Real);
  // Runs at once rather than in the task, so it reads isTut before onShopClose can change it.
  OfferFreeRubies();
}

void ShopController::OfferFreeRubies() {
  const ShopRewardRubyData& offer = PlayerClassifyController::instance->shopRewardRubyData;
  const double now = Time::Now();
  // The first offer has no wait. With a time of 300, one made at 1000 lets the next follow only
  // after 1300.
  const bool isDue = !hasOfferedFreeRubies || now - timeCheck > timeDelay;
  if (!offer.isActive || !isDue || isOpenGoldPass || isTut) return;
  freeRubyPanelPrefab.Instantiate<FreeRubyPanelController>(*overlayCanvas)->Init();
  hasOfferedFreeRubies = true;
  timeCheck = now;
  timeDelay = offer.time;
}

bool EventPassLeadsTheShelf() { return PassQualifiesInShop(ShopKeysOf(PassId::EventPass)); }

void ScrollForShopRubyController::Start() {
  if (EventPassLeadsTheShelf()) return;
  const Vec2 position{posX, 0};
  if (const Ref<ScrollView> view = node.Parent() ? node.Parent()->Get<ScrollView>() : nullptr) {
    view->SetContentPosition(position);
  } else {
    node.SetPosition(position);
  }
}

bool OpenShop(ShopTab tab, bool withAppear) {
  ShopController* shop = ShopController::instance.Get();
  if (!shop) return false;
  if (withAppear) {
    shop->OpenShopPanel(static_cast<int>(tab));
  } else {
    shop->OnClickRubyPanel();
  }
  return true;
}

}  // namespace pan
