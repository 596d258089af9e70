#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace pan {

/// The advice that may come between Play and the level, at most every half hour: to take a booster, or to upgrade.
class LevelSelectHelper final : public Component {
 public:
  static constexpr const char* HELPER_TIMESTAMP = "helper_timestamp";

  static bool CanShowHelper();
  void OpenHelperPanel();

  /// Whether an unlocked station, or ingredient, of the current restaurant can be upgraded for less than the player's
  /// gold and rubies are worth.
  static bool HasAffordableMachine();
  static bool HasAffordableIngredient();
  /// The same, once the player has come far enough to be told so.
  static bool CanUpgradeMachine();
  static bool CanUpgradeIngredients();
  /// Whether the player owns the booster that suits the current level.
  static bool ShouldUseBoost();

 private:
  Template itemHelperPrefab;
  Template upgradeHelperPrefab;
  Ref<Node> cameraCanvas;
  FIELDS(itemHelperPrefab, upgradeHelperPrefab, cameraCanvas)
};

}  // namespace pan
