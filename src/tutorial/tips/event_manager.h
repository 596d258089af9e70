/// The keeper of all tips, for the whole run: it brings them into the state of the save once the player's data are
/// loaded, and subscribes those still to be shown.
#pragma once

#include <vector>

#include "core/keeper.h"
#include "tutorial/tips/game_event.h"

namespace pan {

class EventManager final : public Keeper<EventManager> {
 public:
  /// Once a run, however often the player's data are loaded again; later calls change nothing.
  void InitiateGameEvent();
  void UnRegisterGameEvent();
  void LoadFromJson();
  void RegisterGameEvent();
  void SaveToJson();

  std::vector<Ref<GameEvent>> registerEvents;
  FIELDS(registerEvents)

  bool hasInit = false;

 private:
  void OnTakeCharge() override;
};

}  // namespace pan
