/*
 * Switches on the packs for the player's paying class and keeps the ruby count up to date as the
 * data changes.
 */
#include "play/panels/offers/game_play_buy_ruby.h"

#include "core/player/data_controller.h"
#include "core/player/player_classify_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "play/play_prefs.h"

namespace pan {

REGISTER_COMPONENT(GamePlayBuyRuby, UIView);

void GamePlayBuyRuby::OnStart() {
  prefs::kShopLocation.Set("shop_mini_ingame_lose_level");
  const int payingClass = PlayerClassifyController::instance->GetPlayerClassifyLevel();
  // Both lists need an entry for this class, as at() throws beyond the end. Other packs are not
  // switched off here, so they must start inactive.
  firstPacks.at(payingClass)->SetActive(true);
  secondPacks.at(payingClass)->SetActive(true);
  ShowRubies();
  DataController::instance->onDataChange.Connect(*this, [this] { ShowRubies(); });
}

void GamePlayBuyRuby::ShowRubies() { rubyText->SetText(DataController::instance->Ruby()); }

}  // namespace pan
