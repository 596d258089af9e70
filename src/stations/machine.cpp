/*
 * Holds what stations share: they listen for the end of the level while enabled, show whether they
 * are locked, and can be picked from a list.
 */
#include "stations/machine.h"

#include "engine/scene/registry.h"

namespace pan {

REGISTER_COMPONENT(Machine, KitchenPiece);

void Machine::OnLoaded() {
  KitchenPiece::OnLoaded();
  FindPart(locked, "Lock");
}

void Machine::OnEnable() { MessageManager::instance->AddSubcriber(CookingMessageType::OnGameEnd, *this); }

void Machine::OnDisable() {
  audioSource.Stop();
  // The manager may be gone already, and then there is nothing to unsubscribe from.
  if (MessageManager::instance) MessageManager::instance->RemoveSubcriber(CookingMessageType::OnGameEnd, *this);
}

void Machine::Handle(const Message& /*message*/) { isPlaying = false; }

void Machine::SetUnlocked(bool unlocked) {
  isUnlock = unlocked;
  SetTappable(unlocked);
  if (locked) locked->SetActive(!unlocked);
  if (body) body->grey = unlocked ? 0 : 1;
}

bool StoreInFirst(const Machines& machines, int dishId) {
  // Stops at the first unit that accepts, so a dish is stored once. A refusal passes it to the
  // next.
  return std::ranges::any_of(machines,
                             [&](auto& unit) { return unit->IsAvailable() && unit->StoreCookedFood(dishId); });
}

std::vector<Ref<KitchenPiece>> Available(const Machines& machines) {
  std::vector<Ref<KitchenPiece>> available;
  for (const auto& machine : machines) {
    if (machine->IsAvailable()) available.emplace_back(machine);
  }
  return available;
}

}  // namespace pan
