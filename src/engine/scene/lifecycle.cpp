/*
 * Drives components through a frame: starts those waiting, updates the live ones and destroys the
 * doomed. A component that goes live for the first time waits in `unstarted` until StartPending
 * puts it on both rolls and calls Start. Handlers may change these lists during a walk, so removal
 * from a roll leaves a gap and additions wait for the next pass.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

namespace pan {

void Lifecycle::Roll::Add(Component& component) {
  component.*slot = static_cast<int>(members.size());
  members.push_back(&component);
}

void Lifecycle::Roll::Remove(Component& component) {
  if (component.*slot < 0) return;
  // Leaving null in place keeps the other members' slots right, even in the middle of ForEach.
  members[std::exchange(component.*slot, -1)] = nullptr;
  hasGaps = true;
}

template <class Call>
void Lifecycle::Roll::ForEach(Call call) {
  // The count is fixed beforehand, so a component added by a call waits for the next pass.
  // Indexing also survives the list being moved as it grows.
  for (size_t i = 0, count = members.size(); i < count; ++i) {
    if (Component* member = members[i]) Guarded([&] { call(*member); });
  }
  if (!std::exchange(hasGaps, false)) return;
  std::erase(members, nullptr);
  // Closing the gaps shifts members, so slots are numbered again: in A, null, C the slot of C goes
  // from 2 to 1.
  for (size_t i = 0; i < members.size(); ++i) members[i]->*slot = static_cast<int>(i);
}

void Lifecycle::Enlist(Component& component) {
  if (!component.started) return unstarted.push_back(component);
  updates.Add(component);
  lateUpdates.Add(component);
}

void Lifecycle::Dismiss(Component& component) {
  updates.Remove(component);
  lateUpdates.Remove(component);
}

void Lifecycle::StartPending() {
  while (!unstarted.empty()) {
    auto batch = std::exchange(unstarted, {});
    std::erase_if(batch, [](const auto& component) { return !component; });
    std::ranges::stable_sort(batch, {}, [](const auto& component) { return component->StartOrder(); });
    for (const auto& component : batch) {
      // A component switched off and on before its start is queued twice, and `started` skips the
      // second entry. One that is off now is queued again when it is next enabled.
      if (!component->live || component->started || component->node.IsDoomed()) continue;
      component->started = true;
      Enlist(*component);
      Guarded([&] { component->Start(); });
    }
  }
}

void Lifecycle::Update() {
  updates.ForEach([](Component& component) { component.Update(); });
}

void Lifecycle::LateUpdate() {
  lateUpdates.ForEach([](Component& component) { component.LateUpdate(); });
}

// The hold lasts as long as the caller keeps the returned pointer; the list only watches it.
std::shared_ptr<const void> Lifecycle::Hold(Node& node) {
  std::erase_if(holds, [](const auto& hold) { return hold.expired(); });
  const auto hold = std::make_shared<const Ref<Node>>(node);
  holds.push_back(hold);
  return hold;
}

bool Lifecycle::HoldsAnyWithin(const Node& ancestor) const {
  return std::ranges::any_of(holds, [&](const auto& hold) {
    const auto held = hold.lock();
    return held && *held && (*held)->IsWithin(ancestor);
  });
}

void Lifecycle::DestroyPending() {
  std::vector<Ref<Node>> spared;
  // Destroy handlers can doom more, so this repeats until both lists are empty. Held nodes go to
  // `spared`, without which the loop would not end, and are tried again at the next call.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (!component) continue;
      Retire(*component);
      std::erase_if(component->node.components, [gone = component.Get()](auto& owned) { return owned.get() == gone; });
    }
    for (const auto& node : std::exchange(doomedNodes, {})) {
      if (!node) continue;
      if (HoldsAnyWithin(*node)) {
        spared.push_back(node);
        continue;
      }
      Retire(*node);
      node->Detach();
    }
  }
  doomedNodes = std::move(spared);
}

void Lifecycle::Retire(Node& node) {
  node.doomed = true;
  node.SetActive(false);
  for (const auto& component : node.GetAllInChildren(Search::All)) {
    // A destroy handler may have carried a child to safety.
    if (component->node.IsWithin(node)) Retire(*component);
  }
  // One may also have brought a live node in, or switched this one back on.
  node.SetActive(false);
}

void Lifecycle::Retire(Component& component) {
  // Setting `removed` first makes a second call do nothing and makes FollowNode see the component
  // as no longer live, so OnDisable comes before OnDestroy.
  if (std::exchange(component.removed, true)) return;
  component.FollowNode();
  if (component.awake) Guarded([&] { component.OnDestroy(); });
  component.StopAllRoutines();
}

void Lifecycle::AnnouncePause(const Node& root, bool paused) {
  for (const auto& component : root.GetAllInChildren()) {
    if (component->live) Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Lifecycle::AnnounceQuit(const Node& root) {
  for (const auto& component : root.GetAllInChildren()) {
    if (component->live) Guarded([&] { component->OnApplicationQuit(); });
  }
}

}  // namespace pan
