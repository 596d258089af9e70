/*
 * Loads a table of button places for each map and answers lookups in it. The tables have to be
 * loaded first; until then every lookup comes back empty.
 */
#include "menu/map/button_level_zone_data_controller.h"

#include "core/remote/firebase_service_controller.h"
#include "engine/scene/registry.h"
#include "menu/zones/zone_table.h"

namespace pan {

REGISTER_COMPONENT(ButtonLevelZoneDataController, Component);

void ButtonLevelZoneDataController::LoadDefaultButtonLevelData() {
  for (int idmap = 1; idmap <= kZoneCount; ++idmap) LoadDataMap(idmap);
}

void ButtonLevelZoneDataController::LoadDataMap(int idmap) {
  if (idmap < 1 || idmap > kZoneCount) return;
  // Loading a map again replaces its table, so entry pointers handed out earlier must not be kept
  // across this call.
  tables[idmap] = FirebaseServiceController::GetButtonLevelZoneData(idmap).Parse<ButtonLevelZoneDataDefaults>();
}

const ButtonLevelZoneDataDefaults* ButtonLevelZoneDataController::GetDataByIdMap(int idMap) const {
  return tables.contains(idMap) ? &tables.at(idMap) : nullptr;
}

const ButtonLevelZoneData* ButtonLevelZoneDataController::GetButtonLevelZoneData(int itemID, int idMap) const {
  const ButtonLevelZoneDataDefaults* table = GetDataByIdMap(idMap);
  // Entries count from 0 though maps count from 1: in a table of 30, itemID 29 is the last valid
  // one.
  if (!table || itemID < 0 || itemID >= std::ssize(table->ButtonLevelZones)) return nullptr;
  return &table->ButtonLevelZones[itemID];
}

std::optional<LevelId> ButtonLevelZoneDataController::GetIDButtonLevel(int id, int idMap) const {
  const ButtonLevelZoneData* entry = GetButtonLevelZoneData(id, idMap);
  return entry ? LevelId::TryParse(entry->id) : std::nullopt;
}

}  // namespace pan
