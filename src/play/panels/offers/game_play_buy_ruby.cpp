#include "play/panels/offers/game_play_buy_ruby.h"

#include "core/audio/audio_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "platform/purchase_button.h"
#include "play/play_prefs.h"
#include "shop/iap_pack_helper.h"
#include "shop/order_desk.h"

namespace pan {

REGISTER_COMPONENT(GamePlayBuyRuby, UIView);
REGISTER_COMPONENT(BuyRubyBtnController, Component);

void GamePlayBuyRuby::OnStart() {
  prefs::kShopLocation.Set("shop_mini_ingame_lose_level");
  const int payingClass = PlayerClassifyController::instance->GetPlayerClassifyLevel();
  firstPacks.at(payingClass)->SetActive(true);
  secondPacks.at(payingClass)->SetActive(true);
}

void BuyRubyBtnController::Awake() {
  const std::string& productId = node.GetInChildren<PurchaseButton>(Search::All)->ProductId();
  rubyAmount = static_cast<int>(IAPPackHelper::GetPackRubyCount(productId));
  amountText->SetText(rubyAmount);
  OrderDesk::Sell(
      node, [this] { return OrderGrant{.contents = {.rubies = rubyAmount}, .rules = {.rubySource = "buy_iap"}}; });
}

void BuyRubyBtnController::OnClick() {
  AudioController::instance->PlaySfx(Sound("reward/ruby"));
  node.GetInParents<GamePlayBuyRuby>()->OnHide();
}

}  // namespace pan
