/*
 * Changes zone by writing the shared state first and loading the scene last, so the new menu finds
 * the chosen index already stored.
 */
#include "menu/zones/zone_table.h"

#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "core/scenes/scene_controller.h"

namespace pan {

void EnterZone(int zoneIndex) {
  DataController::instance->currentChapter = 0;
  LevelDataController::instance->lastestPassedLevel = nullptr;
  prefs::kZoneIndex.Set(zoneIndex);
  SceneController::instance->LoadScene("MainMenu", true);
}

}  // namespace pan
