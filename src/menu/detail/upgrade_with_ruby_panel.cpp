/*
 * Prices the gold an upgrade still lacks in rubies, then on a click either sends the player to the
 * shop or takes the payment and runs the stored callback.
 */
#include "menu/detail/upgrade_with_ruby_panel.h"

#include "core/player/data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "services/analytics/api_controller.h"
#include "shop/shop_controller.h"

namespace pan {

REGISTER_COMPONENT(UpgradeWithRubyPanel, UIView);

void UpgradeWithRubyPanel::Init(int upgradeGold, std::function<void()> callback, std::string upgradeDes) {
  const int gold = DataController::instance->Gold();
  // Whole division drops the remainder: 130 gold towards 500 costs 370 / 20 = 18 rubies. A gap
  // under 20 still costs one.
  ruby = std::max((upgradeGold - gold) / kGoldPerRuby, 1);
  aUpgradeUsingRuby = std::move(callback);
  upgradeDestination = std::move(upgradeDes);
  goldAmount->SetText(fmt::format("{}/{}", gold, upgradeGold));
  rubyAmount->SetText(std::to_string(ruby));
  Open();
}

void UpgradeWithRubyPanel::OnClickUpgrade() {
  if (!Close()) return;
  DataController& data = *DataController::instance;
  if (data.Ruby() < ruby) {
    OpenShop(ShopTab::Rubies);
    return;
  }

  data.AddRuby(-ruby);
  data.SetGold(0);
  aUpgradeUsingRuby();
  // Saved last, so payment and upgrade land together.
  data.SaveData();
  APIController::instance->LogEventSpentRuby(ruby, upgradeDestination);
}

}  // namespace pan
