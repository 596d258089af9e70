// What `look` shows of the boosters that the player has picked for the next level.
#include "core/player/data_controller.h"
#include "core/player/level_data_controller.h"
#include "lab/commands.h"

namespace pan::lab {

LOOK_PART("boosters") {
  const DataController& data = *DataController::instance;
  if (!data.IsLoaded()) return;
  part = Value::List();
  for (const int id : LevelDataController::instance->items) {
    part.Push(Value::Map({{"id", id}, {"name", data.GetItemName(id)}}));
  }
}

}  // namespace pan::lab
