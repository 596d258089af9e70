/*
 * Takes a component through its life: it is woken once, then FollowNode compares what it should be
 * with what it is, and enlists or dismisses it around OnEnable and OnDisable.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace pan {
namespace {

Node& Claim(Node*& node) {
  if (!node) throw Error("a component is made by Node::Add");
  return *std::exchange(node, nullptr);
}

}  // namespace

Component::Component() : node(Claim(beingAttachedTo)) {}

Component::~Component() = default;

void Component::SetEnabled(bool on) {
  enabled = on;
  FollowNode();
}

void Component::Remove() { Lifecycle::Get().RemoveLater(*this); }

Task Component::StartRoutine(Routine routine) { return node.IsActive() ? routines.Start(std::move(routine)) : Task(); }

// Being called shows that nothing overrides it, so the component leaves the roll. An override that
// called this would end its own updates.
void Component::Update() { Lifecycle::Get().updates.Remove(*this); }

void Component::LateUpdate() { Lifecycle::Get().lateUpdates.Remove(*this); }

void Component::WakeIfActive() {
  if (node.IsActive() && !std::exchange(awake, true)) Guarded([this] { Awake(); });
}

void Component::FollowNode() {
  const bool shouldLive = awake && IsActiveAndEnabled() && !removed;
  if (shouldLive == live || (shouldLive && node.IsDoomed())) return;
  // Set before the handlers run, so that one that toggles the component sees its current state.
  live = shouldLive;
  if (live) {
    Lifecycle::Get().Enlist(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Lifecycle::Get().Dismiss(*this);
    Guarded([this] { OnDisable(); });
  }
}

}  // namespace pan
