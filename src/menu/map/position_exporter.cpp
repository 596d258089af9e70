/*
 * Turns the nodes listed in uiElements into one indented table of names and whole-number places,
 * under a file name that carries fileIndex, so exporting again with the same index targets the
 * same file.
 */
#include "menu/map/position_exporter.h"

#include "engine/data/data_folder.h"
#include "engine/data/record.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

struct ButtonLevelZone {
  std::string id;
  int x = 0;
  int y = 0;
  FIELDS(id, x, y)
};

struct ButtonLevelZoneList {
  std::vector<ButtonLevelZone> ButtonLevelZones;
  FIELDS(ButtonLevelZones)
};

}  // namespace

REGISTER_COMPONENT(PositionExporter, Component);

void PositionExporter::ExportPositionsToJSON() {
  ButtonLevelZoneList list;
  for (const auto& element : uiElements) {
    const Vec2 place = element->position;
    // The casts drop the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    list.ButtonLevelZones.push_back({element->name, static_cast<int>(place.x), static_cast<int>(place.y)});
  }
  const std::string file = fmt::format("Resources/button_level_zone_data_{}.json", fileIndex);
  DataFolder::Get().Write(file, ToJson(list, JsonStyle::Indented));
  Log::Info("Positions exported to: {}", DataFolder::Get().PathOf(file).string());
}

}  // namespace pan
