/*
 * Fills one popup in two ways: on waking, from the player's keys, or through `Init`, from a zone
 * that the caller names. The named zone travels to the go button through a stored preference, not
 * a member.
 */
#include "menu/zones/zone_unlock_panel_controller.h"

#include "core/player/data_controller.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "menu/home/main_menu_controller.h"
#include "menu/zones/zone_table.h"

namespace pan {
namespace {

const IntPref kSwitchZoneIndex{"switch_zone_index"};

}  // namespace

REGISTER_COMPONENT(ZoneUnlockPanelController, UIView);

void ZoneUnlockPanelController::Awake() {
  if (!keysText) return;
  const int keys = DataController::instance->GetTotalKeyGranted();
  // The zone after the furthest one reached, capped at the last: 130 keys reach zone 1, so zone 2
  // and its 265 keys are shown; 500 keys still give zone 3.
  const int locked = std::min(ZoneReachedWith(keys) + 1, kZoneCount - 1);
  ShowZone(locked);
  keysText->SetText(Tr("res_unlock_message", keys, kZoneTable.at(locked).keysRequired));
}

void ZoneUnlockPanelController::Init(int zoneindex) {
  kSwitchZoneIndex.Set(zoneindex);
  ShowZone(zoneindex);
}

void ZoneUnlockPanelController::ShowZone(int zoneIndex) {
  island->picture = Picture(fmt::format("map/islands:island-{}", zoneIndex));
  zoneName->SetText(Tr(fmt::format("zone_name_{}", zoneIndex)));
}

void ZoneUnlockPanelController::OnClickGo() {
  if (Close()) FindComponent<MainMenuController>()->OnChooseZone(kSwitchZoneIndex.Get());
}

void ZoneUnlockPanelController::OnClickFind() {
  if (Close()) FindComponent<MainMenuController>()->OpenLastestRestaurant();
}

}  // namespace pan
