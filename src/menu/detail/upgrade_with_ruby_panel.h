#pragma once

#include <functional>
#include <string>

#include "core/panels/ui_view.h"
#include "engine/data/preferences.h"

namespace pan {

class Label;

namespace prefs {
/// 1 from the closing of an `UpgradeWithRubyPanel` until that of the detail panel.
inline const IntPref kCloseRubyUpgrade{"close_ruby_upgrade"};
}  // namespace prefs

/// What a ruby is worth towards an upgrade.
constexpr int kGoldPerRuby = 20;

/// Offers to pay for an upgrade with all the player's gold, and rubies for the rest. Its template is
/// "UpgradeWithRubyPopup".
class UpgradeWithRubyPanel final : public UIView {
 public:
  UpgradeWithRubyPanel() : UIView({.opensItself = false, .closeDelay = 0.25, .clock = Clock::Game}) {}

  /// `callback` starts the upgrade without charging for it; `upgradeDes` names it for the analytics.
  void Init(int upgradeGold, std::function<void()> callback, std::string upgradeDes);
  void OnClickUpgrade();
  HANDLERS(OnClickUpgrade)

 private:
  void OnClose() override { prefs::kCloseRubyUpgrade.Set(1); }

  Ref<Label> goldAmount;
  Ref<Label> rubyAmount;
  FIELDS(goldAmount, rubyAmount)

  int ruby = 0;
  std::function<void()> aUpgradeUsingRuby;
  std::string upgradeDestination;
};

}  // namespace pan
