/*
 * Clears the tips' completed flags once per installation, then waits for the data controller's
 * signal to take the tips through unregistering, loading and registering, in that order.
 */
#include "tutorial/tips/event_manager.h"

#include "core/player/data_controller.h"
#include "engine/data/preferences.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

/// 1 once an installation has cleared the completion that the tips bring with them.
const IntPref kFirstTimeInitGameEvent{"FirstTimeInitGameEvent"};

}  // namespace

REGISTER_COMPONENT(EventManager, Component);

void EventManager::OnTakeCharge() {
  if (kFirstTimeInitGameEvent.Get() == 0) {
    // Has to come before InitiateGameEvent, whose unregistering pass saves each tip that has its
    // flag set.
    for (const Ref<GameEvent>& tip : registerEvents) tip->Reset();
    kFirstTimeInitGameEvent.Set(1);
  }
  DataController::instance->onPrepared.Connect(*this, [this] { InitiateGameEvent(); });
}

void EventManager::InitiateGameEvent() {
  if (std::exchange(hasInit, true)) return;
  UnRegisterGameEvent();
  // Loading sets isCompleted, which RegisterGameEvent tests: the other way round, tips already
  // shown would subscribe again.
  LoadFromJson();
  RegisterGameEvent();
}

void EventManager::UnRegisterGameEvent() {
  for (const Ref<GameEvent>& tip : registerEvents) tip->UnRegister();
}

void EventManager::LoadFromJson() {
  for (const Ref<GameEvent>& tip : registerEvents) tip->LoadFromJson();
}

void EventManager::RegisterGameEvent() {
  for (const Ref<GameEvent>& tip : registerEvents) {
    if (!tip->isCompleted) tip->Register();
  }
}

void EventManager::SaveToJson() {
  for (const Ref<GameEvent>& tip : registerEvents) tip->SaveToJson();
}

}  // namespace pan
