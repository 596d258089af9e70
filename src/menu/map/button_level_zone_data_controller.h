#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/content/level_id.h"
#include "core/keeper.h"

namespace pan {

/// Where the button of the level "2_7" stands, from the left edge and the middle line of its map.
struct ButtonLevelZoneData {
  std::string id;
  float x = 0;
  float y = 0;

  Vec2 Place() const { return {x, y}; }
  FIELDS(id, x, y)
};

struct ButtonLevelZoneDataDefaults {
  std::vector<ButtonLevelZoneData> ButtonLevelZones;
  FIELDS(ButtonLevelZones)
};

/// Keeps the position tables of the maps' trails. Maps are numbered from 1.
class ButtonLevelZoneDataController final : public Keeper<ButtonLevelZoneDataController> {
 public:
  void LoadDefaultButtonLevelData();
  void LoadDataMap(int idmap);

  /// Both are null when there is no such map or entry.
  const ButtonLevelZoneDataDefaults* GetDataByIdMap(int idMap) const;
  const ButtonLevelZoneData* GetButtonLevelZoneData(int itemID, int idMap) const;
  /// Nothing for an entry that is missing or malformed.
  std::optional<LevelId> GetIDButtonLevel(int id, int idMap) const;

 private:
  std::map<int, ButtonLevelZoneDataDefaults> tables;
};

}  // namespace pan
