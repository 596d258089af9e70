#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pan {

/// For laying out a trail: writes the places of nodes named like "2_7" as a map's position table, into "Resources/" of
/// the data folder.
class PositionExporter final : public Component {
 public:
  void ExportPositionsToJSON();
  HANDLERS(ExportPositionsToJSON)

  std::vector<Ref<Node>> uiElements;
  int fileIndex = 1;
  FIELDS(uiElements, fileIndex)
};

}  // namespace pan
