/*
 * Forwards clicks on a restaurant to the main menu and keeps its upgrade buttons in step with the
 * player's data. One pair of nodes is set at the start and again on each data change, while the
 * worded button changes only when CheckUpgradeMachineAndIngredient is called. Both rest on
 * IsFullyUpgraded.
 */
#include "menu/map/restaurant_button.h"

#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/menu_gates.h"
#include "menu/map/chest_progress.h"

namespace pan {

REGISTER_COMPONENT(RestaurantButton, Component);

void RestaurantButton::Start() {
  CheckBtnUpgrade();
  DataController::instance->onDataChange.Connect(*this, [this] { CheckBtnUpgrade(); });
}

void RestaurantButton::OnClick() {
  // Restaurant 1 ignores this click until upgrades have begun; the ways into its levels have no
  // such check.
  if (resIndex == 1 && !gates::HaveUpgradesBegun()) return;
  FindComponent<MainMenuController>()->OnSelectRestaurant(resIndex, false, false, true);
}

void RestaurantButton::OnClickForZone_Adventure(bool isOpenOutside, bool isOpenKeyWithBoxOutside) {
  FindComponent<MainMenuController>()->OnSelectRestaurant(resIndex, isOpenOutside, isOpenKeyWithBoxOutside, false);
}

void RestaurantButton::CheckBtnUpgrade() {
  const bool shown = DataController::instance->IsRestaurantUnlocked(resIndex) && gates::HaveUpgradesBegun();
  // Short-circuits, so upgrades are looked through only for a restaurant that shows a button.
  const bool done = shown && IsFullyUpgraded();
  btnUpgrade->SetActive(shown && !done);
  btnFullyUpgraded->SetActive(done);
}

bool RestaurantButton::IsFullyUpgraded() const {
  const RestaurantData& restaurant = DataController::instance->RestaurantOf(resIndex);
  const auto isAtTop = [](const auto& upgradable) { return upgradable.Level() >= kMaxUpgradeLevel; };
  // An empty list counts as fully upgraded, as all_of is true for it.
  return std::ranges::all_of(restaurant.machines, isAtTop) && std::ranges::all_of(restaurant.ingredients, isAtTop);
}

void RestaurantButton::CheckUpgradeMachineAndIngredient() {
  if (!kZoneTable.front().Holds(resIndex)) return;
  // A stored 1 lets restaurants 1 and 2 through, as 1 + 1 >= 2, while 3 has to wait.
  const bool reached = prefs::kUnlockChapterWithBoxOnZone.Get() + 1 >= resIndex;
  btnUprade->node.SetActive(reached && DataController::instance->IsRestaurantUnlocked(resIndex));
  const bool done = IsFullyUpgraded();
  btnUprade->picture = sprBtnUprades.at(done ? 1 : 0);
  txtBtnUprade->SetText(Tr(done ? "common_all_max" : "common_upgrade"));
}

void RestaurantButton::SetUpColor(float numColor) {
  for (const auto& element : resElements) element->tint = {numColor, numColor, numColor, 1};
}

}  // namespace pan
