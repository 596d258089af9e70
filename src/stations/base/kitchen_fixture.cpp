/*
 * Answers which stations the player has, and how many units of each, from either the main or the
 * event restaurants' progress records.
 */
#include "stations/base/kitchen_fixture.h"

#include "core/player/progress_view.h"
#include "engine/scene/registry.h"
#include "stations/base/level_in_play.h"

namespace pan {

REGISTER_COMPONENT(KitchenFixture, Component);

ProgressView& KitchenFixture::Hub() const { return ProgressView::For(isEvent || LevelInPlay().IsEvent()); }

bool KitchenFixture::IsStationUnlocked(int stationId) const {
  return Hub().IsMachineUnlocked(stationId, LevelInPlay().id);
}

int KitchenFixture::UnitsOwned(int stationId) const {
  // The lock comes first, so a count recorded for a locked station still reads as 0.
  return IsStationUnlocked(stationId) ? Hub().GetMachineCount(stationId) : 0;
}

}  // namespace pan
