/*
 * Keeps the node tree: ownership, activity, lookup by path or component type, and queued
 * destruction. Parents own children through `unique_ptr` and `parent` is the bare link back, so
 * moving a node goes through `Detach`, which hands ownership out before another place takes it.
 * Adding, reparenting and switching a node end in `RefreshActivity`, which settles the state of
 * the subtree before component handlers run. `Destroy` only marks the node and queues it with
 * `Lifecycle`.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace pan {

Node::Node() = default;

Node::~Node() {
  // Left to the language, `components`, a member of Node, would go before `children`, which sits
  // in the base NodeCore. Clearing by hand destroys the children while this node's components
  // still exist.
  Expire();
  children.clear();
  components.clear();
}

void Node::SetActive(bool on) {
  if (activeSelf == on) return;
  activeSelf = on;
  // The pass leaves inactive nodes behind, so all of this one is placed again.
  if (on) Moved();
  RefreshActivity();
}

// The whole subtree changes state before any handler runs, and all of it wakes before any of it is enabled, so that
// a handler never meets a half-made neighbour.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  SpreadActivity(changed);
  for (const auto& component : changed) component->WakeIfActive();
  for (const auto& component : changed) component->FollowNode();
}

// A root is active only in a loaded scene, so a template never is. Parents are listed before
// children. Where the state stays the same the descent ends, since nothing below can differ:
// switching a panel on skips a child whose own `activeSelf` is false, with all under it.
void Node::SpreadActivity(std::vector<Ref<Component>>& changed) {
  const bool now = activeSelf && (parent ? parent->active : scene && scene->IsLoaded());
  if (now == active) return;
  active = now;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    changed.emplace_back(*component);
  }
  for (const auto& child : children) child->SpreadActivity(changed);
}

void Node::Destroy() {
  if (!parent) throw Error("\"{}\" is a scene or a template, and cannot be destroyed", name);
  if (!std::exchange(doomed, true)) Lifecycle::Get().DestroyLater(*this);
}

void Node::DestroyAfter(double seconds, Clock clock) {
  const auto destroy = [this] { Destroy(); };
  Scheduler::After(*this, seconds, destroy, clock);
}

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

Node& Node::SceneRoot() { return parent ? parent->SceneRoot() : *this; }

Ref<Scene> Node::GetScene() const { return parent ? parent->GetScene() : scene; }

// The scene root's name is left out: a root holding "Canvas" holding "Gold" gives "Canvas/Gold".
// In a template, whose top has no scene, the top's name is included.
std::string Node::Path() const { return parent && !parent->scene ? parent->Path() + "/" + name : name; }

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Path(), index);
  return *children[index];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) snapshot.emplace_back(*child);
  return snapshot;
}

// Goes level by level, so the nearest match wins. For "Boosters/Slot", a "Boosters" without a
// "Slot" below it does not end the search; the next "Boosters" is tried.
Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children) {
      if (child->name == path.substr(0, slash)) {
        if (slash == path.npos) return *child;
        if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
      }
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  if (const Ref<Node> found = Find(path)) return *found;
  throw Error("there is no \"{}\" below \"{}\"", path, Path());
}

Node& Node::AddChild(std::string childName) {
  auto child = std::make_unique<Node>();
  child->name = std::move(childName);
  return AddChild(std::move(child));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
  Node& added = *children.emplace_back(std::move(child));
  added.parent = this;
  added.Moved();
  added.RefreshActivity();
  return added;
}

// Needs a parent. The node leaves the parent's list of moved children first, as that list holds
// bare pointers and is reached through `parent`. `active` is left as it was, for the caller to
// refresh.
std::unique_ptr<Node> Node::Detach() {
  if (std::exchange(listed, false)) {
    for (Node** link = &parent->firstMoved; *link; link = &(*link)->nextMoved) {
      if (*link == this) {
        *link = std::exchange(nextMoved, nullptr);
        break;
      }
    }
  }
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (!parent || newParent.IsWithin(*this)) throw Error("\"{}\" cannot go under \"{}\"", Path(), newParent.Path());
  // Read while the old chain of parents still stands. With z 2 under a parent at 3 the depth is 5;
  // under a new parent at 10, `SetWorldZ` makes z -5, and the sum is 5 again.
  const Vec2 world = WorldPosition();
  const float depth = WorldZ();
  newParent.children.push_back(Detach());
  parent = &newParent;
  Moved();
  if (keep == Keep::WorldPosition) {
    SetWorldPosition(world);
    SetWorldZ(depth);
  }
  RefreshActivity();
}

void Node::KeepAcrossScenes() {
  if (Node& lasting = Scenes::Get().Lasting().Root(); !IsWithin(lasting)) SetParent(lasting);
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts places after the node is taken out: in A, B, C, moving A to 2 gives B, C, A.
// Parent and placement stay the same, so only the mark that `Detach` dropped is restored.
void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& owner = *parent;
  const bool wasListed = listed;
  std::unique_ptr<Node> self = Detach();
  owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
  parent = &owner;
  if (wasListed) ListMove();
}

void Node::BringToFront() {
  if (parent) SetSiblingIndex(parent->ChildCount());
}

// `create` takes no arguments, so the node is left in a static before it runs. The component is in
// the list before it wakes, so its handlers can already find it on the node.
Component& Node::Attach(Component* (*create)()) {
  Component::beingAttachedTo = this;
  std::unique_ptr<Component> made(create());
  Component& added = *components.emplace_back(std::move(made));
  added.WakeIfActive();
  added.FollowNode();
  return added;
}

Component* Node::FirstOwn(Filter filter) const {
  for (const auto& component : components) {
    if (filter(*component)) return component.get();
  }
  return nullptr;
}

// Visits a node's components before its children's and stops at the first true. `Search::Active`
// tests `activeSelf` of the children, so it also works inside a tree that is inactive as a whole.
bool Node::VisitBelow(Search search, const std::function<bool(Component&)>& isDone) const {
  for (const auto& component : components) {
    if (isDone(*component)) return true;
  }
  return std::ranges::any_of(children, [&](const auto& child) {
    return (search == Search::All || child->activeSelf) && child->VisitBelow(search, isDone);
  });
}

Component* Node::FirstBelow(Filter filter, Search search) const {
  Component* last = nullptr;
  // After a failed search `last` is merely the last component rejected, hence the null.
  return VisitBelow(search, [&](Component& component) { return filter(*(last = &component)); }) ? last : nullptr;
}

std::vector<Component*> Node::AllBelow(Filter filter, Search search) const {
  std::vector<Component*> found;
  VisitBelow(search, [&](Component& component) {
    if (filter(component)) found.push_back(&component);
    return false;
  });
  return found;
}

void Node::ThrowMissing(const std::type_info& type) const { throw Error("\"{}\" has no {}", Path(), TypeName(type)); }

}  // namespace pan
