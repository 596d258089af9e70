/*
 * Runs once at start and suits plates to a station's level: one component moves plates to fixed
 * points in the world, the other shows the level on a node.
 */
#include "stations/plates/plate_dressers.h"

#include "core/player/progress_view.h"
#include "engine/scene/registry.h"
#include "stations/looks/level_image.h"

namespace pan {

REGISTER_COMPONENT(AlignPlatePosition, KitchenFixture);
REGISTER_COMPONENT(PlateSpriteController, KitchenFixture);

void AlignPlatePosition::OnLoaded() {
  if (servePlates.size() < 2) throw Error("there must be two servePlates to align");
}

void AlignPlatePosition::Start() {
  const int level = Hub().GetMachineLevel(id);
  if (level == 1) servePlates.at(0)->node.SetWorldPosition(positionList[0]);
  // A level other than 1 or 2 leaves the plates where the scene placed them.
  if (level == 2) {
    servePlates.at(0)->node.SetWorldPosition(positionList[1]);
    servePlates.at(1)->node.SetWorldPosition(positionList[2]);
  }
}

void PlateSpriteController::Start() { ShowLevel(PlateSprite ? *PlateSprite : node, Hub().GetMachineLevel(id)); }

}  // namespace pan
