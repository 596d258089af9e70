/*
 * Shows the key count in a popup and sends the player on to a level whose key is missing. Spawn
 * copies the template, and Init must set the list and the text before it opens the panel, which
 * does not open by itself. Both ways out act only if Close() succeeds, so a repeated tap has no
 * second effect.
 */
#include "menu/levels/key_panel_controller.h"

#include "core/player/data_controller.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/level_btn_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/map/restaurant_button.h"
#include "menu/map/restaurant_collection.h"

namespace pan {
namespace {

constexpr double kOpenDelay = 0.3;
constexpr double kSelectDelay = 0.2;

void GoToMissingKey(Ref<LevelSelectorController> list) {
  DataController& data = *DataController::instance;
  const int chapter = data.GetHighestRestaurant();
  const int level = data.GetFocusKeyLevel(chapter);
  const auto restaurant = FindComponent<MainMenuController>()->activeRestaurantCollection->ButtonOf(chapter);
  if (restaurant) restaurant->OnClickForZone_Adventure(false, false);
  // The button is looked up when the delay ends, not before, so that the list has had time to show
  // the restaurant. If the level is not listed by then, nothing is selected.
  list->AfterReal(kSelectDelay, [list, chapter, level] {
    if (const auto button = list->GetLevelBtn(chapter, level)) button->OnSelectLevel();
  });
}

}  // namespace

REGISTER_COMPONENT(KeyPanelController, UIView);

void KeyPanelController::Spawn(LevelSelectorController& list, Node& parent, int totalKeys, int totalLevels) {
  Template(node).Instantiate<KeyPanelController>(parent)->Init(list, totalKeys, totalLevels);
  if (const auto menu = FindComponent<MainMenuController>()) menu->tabIndex = MenuTab::kPopup;
}

void KeyPanelController::Init(LevelSelectorController& list, int totalKeys, int totalLevels) {
  levelSelector = list;
  keyCount->SetText(fmt::format("{}/{}", totalKeys, totalLevels));
  Open();
}

void KeyPanelController::OnClickContinue() {
  // The timer belongs to the list and captures only the list, so the step does not depend on this
  // popup, which is closing.
  if (Close()) levelSelector->After(kOpenDelay, [list = levelSelector] { GoToMissingKey(list); });
}

void KeyPanelController::OnHide() {
  if (!Close()) return;
  if (const auto detailPanel = FindComponent<DetailPanelController>()) detailPanel->OnHide();
}

}  // namespace pan
