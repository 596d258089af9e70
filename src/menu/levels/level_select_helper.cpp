/*
 * Decides whether advice is due before a level starts, and opens the panel that gives it.
 * CanShowHelper tests the time since the last panel, then the reasons for advice; OpenHelperPanel
 * stamps the time and tests the booster again to pick its panel. The time is kept as a preference,
 * the rest is read afresh from the player's data.
 */
#include "menu/levels/level_select_helper.h"

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "engine/scene/registry.h"
#include "menu/detail/upgrade_with_ruby_panel.h"
#include "menu/home/menu_gates.h"

namespace pan {
namespace {

constexpr int kAdviceInterval = 30 * kSecondsPerMinute;
/// No level is being played, so none counts as reached beyond those in the save.
constexpr int kNoLevel = -1;

const FloatPref kLastAdvice{LevelSelectHelper::HELPER_TIMESTAMP};

template <class Upgradable>
bool IsWithinMeans(const Upgradable& upgradable) {
  // Rubies count at their worth in gold, widened to 64 bits before they are multiplied. The price
  // must be below the total: one that would take all of it does not count.
  const DataController& data = *DataController::instance;
  const int64_t means = data.Gold() + int64_t{kGoldPerRuby} * data.Ruby();
  return upgradable.Level() < kMaxUpgradeLevel && upgradable.UpgradePrice() < means;
}

}  // namespace

REGISTER_COMPONENT(LevelSelectHelper, Component);

bool LevelSelectHelper::CanShowHelper() {
  if (TimeStamp::Since(kLastAdvice.Get(), TimeStamp::UtcNow()) < kAdviceInterval) return false;
  return CanUpgradeMachine() || CanUpgradeIngredients() || ShouldUseBoost();
}

// Opening a panel is what starts the half hour, not asking whether one is due. A booster goes
// before an upgrade when both apply, and the upgrade panel is the fallback, so call this only
// after CanShowHelper has returned true.
void LevelSelectHelper::OpenHelperPanel() {
  kLastAdvice.Set(TimeStamp::ToStored(TimeStamp::UtcNow()));
  (ShouldUseBoost() ? itemHelperPrefab : upgradeHelperPrefab).Instantiate(*cameraCanvas);
}

bool LevelSelectHelper::HasAffordableMachine() {
  DataController& data = *DataController::instance;
  return std::ranges::any_of(data.CurrentRestaurant().machines, [&](const MachineData& machine) {
    return IsWithinMeans(machine) && data.IsMachineUnlocked(machine.id, kNoLevel);
  });
}

bool LevelSelectHelper::HasAffordableIngredient() {
  DataController& data = *DataController::instance;
  return std::ranges::any_of(data.CurrentRestaurant().ingredients, [&](const IngredientData& ingredient) {
    return IsWithinMeans(ingredient) && data.IsIngredientUnlocked(ingredient.id, kNoLevel);
  });
}

bool LevelSelectHelper::CanUpgradeMachine() { return gates::kUpgradeAdvice.IsPassed() && HasAffordableMachine(); }
bool LevelSelectHelper::CanUpgradeIngredients() {
  return gates::kUpgradeAdvice.IsPassed() && HasAffordableIngredient();
}

// An id of zero or less counts as no recommendation, and then the quantity is not looked up.
bool LevelSelectHelper::ShouldUseBoost() {
  const int booster = LevelDataController::instance->GetRecommendItemId();
  return booster > 0 && DataController::instance->GetItemQuantity(booster) > 0;
}

}  // namespace pan
