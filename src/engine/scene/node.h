#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node_properties.h"
#include "engine/time/time.h"

namespace pan {

class Component;
class Scene;

/// Which nodes a search looks at.
enum class Search { Active, All };

class Node;

/// What the tree's passes read of every node they visit. A node keeps it first, followed by the placement values of
/// its properties, so that moving and placing a node touch a few neighbouring cache lines of it and nothing else.
struct NodeCore {
  Node* parent = nullptr;
  /// The first of the children that moved or have something below them that did, so that the pass never looks at the
  /// others. The rest follow through their `nextMoved`, in no particular order.
  Node* firstMoved = nullptr;
  Node* nextMoved = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  bool activeSelf = true;
  bool active = false;
  bool doomed = false;
  /// This node is to be placed again, with all below it.
  bool moved = true;
  /// Only this node's origin is to be worked out again, and all below it placed.
  bool shifted = false;
  /// This node is in its parent's list of moved children.
  bool listed = false;
  float squeezed = 1;
  Pose posed;
  Transform placed;
};

/// A named place in a scene's tree, with ordered children and the components that give it looks and behaviour.
class Node final : public Object, private NodeCore, private NodeProperties {
 public:
  Node();
  ~Node() override;

  using NodeProperties::alpha;
  using NodeProperties::grey;
  using NodeProperties::layer;
  using NodeProperties::mask;
  using NodeProperties::name;
  using NodeProperties::sortingOrder;
  using NodeProperties::tint;
  using NodeProperties::z;

  // What places the node. Read them freely; they change only through the setters, so that the placement pass hears
  // of every move and leaves the rest of the tree alone.

  const Vec2& position = NodeProperties::position;
  const float& rotation = NodeProperties::rotation;
  const Vec2& scale = NodeProperties::scale;
  const Vec2& size = NodeProperties::size;
  const Anchor& pivot = NodeProperties::pivot;
  const Anchor& anchor = NodeProperties::anchor;
  const pan::Stretch& stretch = NodeProperties::stretch;
  const Insets& inset = NodeProperties::inset;
  /// What a clip adds.
  const Pose& pose = posed;
  /// How far a finger has squeezed the node, on top of its scale and pose.
  const float& pressScale = squeezed;

  void SetPosition(Vec2 to) {
    if (NodeProperties::position == to) return;
    NodeProperties::position = to;
    Shifted();
  }
  void SetRotation(float degrees) { Set(NodeProperties::rotation, degrees); }
  void SetScale(Vec2 to) { Set(NodeProperties::scale, to); }
  void SetSize(Vec2 to) { Set(NodeProperties::size, to); }
  void SetPivot(Anchor to) { Set(NodeProperties::pivot, to); }
  void SetAnchor(Anchor to) { Set(NodeProperties::anchor, to); }
  void SetStretch(pan::Stretch to) { Set(NodeProperties::stretch, to); }
  void SetInset(Insets to) { Set(NodeProperties::inset, to); }
  /// The tint of a pose does not place anything, so changing it alone moves nothing.
  void SetPose(const Pose& to) {
    if (to.rotation != posed.rotation || to.scale != posed.scale) {
      Moved();
    } else if (to.offset != posed.offset) {
      Shifted();
    }
    posed = to;
  }
  void SetPressScale(float to) { Set(squeezed, to); }

  /// The plain values, as a copy takes them over.
  const NodeProperties& Properties() const { return *this; }
  void SetProperties(const NodeProperties& to) {
    static_cast<NodeProperties&>(*this) = to;
    Moved();
  }

  // Activity

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether this node and all above it are active, in a loaded scene.
  bool IsActive() const { return active; }

  /// Takes effect at the end of the frame.
  void Destroy();
  void DestroyAfter(double seconds, Clock clock = Clock::Game);
  void DestroyChildren();
  /// Whether this node or one above it will be gone at the end of the frame.
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

  // The tree

  Ref<Node> Parent() const { return parent; }
  /// The parent for things that stand on their own in this node's scene.
  Node& SceneRoot();
  /// Empty for a template.
  Ref<Scene> GetScene() const;
  /// The names from the top of the scene down: "Canvas/TopPanel/Gold".
  std::string Path() const;
  bool IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const;
  /// A snapshot, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;

  /// The nearest descendant of that name, active or not; in "Boosters/Slot" each name is sought below the one before.
  Ref<Node> Find(std::string_view path) const;
  /// Like `Find`, but throws when there is none.
  Node& At(std::string_view path) const;

  Node& AddChild(std::string name);
  Node& AddChild(std::unique_ptr<Node> child);

  enum class Keep { LocalPosition, WorldPosition };
  /// Makes this the last child of `newParent`.
  void SetParent(Node& newParent, Keep keep = Keep::LocalPosition);
  /// Moves this node out of its scene, so that it lasts until the application ends.
  void KeepAcrossScenes();

  int SiblingIndex() const;
  /// An index out of range means first or last.
  void SetSiblingIndex(int index);
  void BringToFront();

  // Space

  /// `size`, or what stretching makes of it.
  Vec2 Size() const;
  /// The node's rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const;
  /// `LocalRect`, or for a node without a size the box of what its components draw.
  Rect ContentRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(ContentRect()); }

  /// The point of the parent's space that `position` counts from.
  Vec2 AnchorPoint() const;
  Transform LocalTransform() const;
  Transform WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  float WorldZ() const { return z + (parent ? parent->WorldZ() : 0); }
  /// `WorldTransform` as of the last `Place`.
  const Transform& PlacedTransform() const { return placed; }
  /// Brings `PlacedTransform` of this active node and the active nodes below it up to date. On a root only what moved,
  /// and what hangs under it, is worked out again, and only the way to it is visited; below any other node all is.
  void Place();
  /// How many world transforms the placement passes have worked out since the program began.
  static uint64_t PlacementsMade() { return placementsMade; }
  void SetWorldZ(float depth) { z += depth - WorldZ(); }

  // Components

  /// On an active node the component wakes before this returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach([]() -> Component* { return new T; }));
  }
  Component& Attach(Component* (*create)());

  /// This node's component of that type; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(FirstOwn(Is<T>));
  }
  /// Like `Get`, but throws when there is none.
  template <class T>
  T& Require() const {
    Component* found = FirstOwn(Is<T>);
    if (!found) ThrowMissing(typeid(T));
    return static_cast<T&>(*found);
  }
  /// The nearest on this node or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }
  /// The first on this node or below it, in tree order. This node itself may be inactive.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    return static_cast<T*>(FirstBelow(Is<T>, search));
  }
  template <class T = Component>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    std::vector<Ref<T>> found;
    for (Component* component : AllBelow(Is<T>, search)) found.emplace_back(static_cast<T*>(component));
    return found;
  }
  /// In the order they were added. Not for use across code that adds components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

 private:
  friend class Component;
  friend class Lifecycle;
  friend class Scene;
  friend class SceneBuilder;

  using Filter = bool (*)(const Component&);
  template <class T>
  static bool Is([[maybe_unused]] const Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      return dynamic_cast<const T*>(&component) != nullptr;
    }
  }
  Component* FirstOwn(Filter filter) const;
  Component* FirstBelow(Filter filter, Search search) const;
  std::vector<Component*> AllBelow(Filter filter, Search search) const;
  bool VisitBelow(Search search, const std::function<bool(Component&)>& isDone) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  template <class T>
  void Set(T& field, const T& to) {
    if (field == to) return;
    field = to;
    Moved();
  }
  /// Marks this node to be placed again, with all below it, and lists the way down to it. Every list of a tree is
  /// emptied by the next pass from its root, so a node already listed has the way above it listed too.
  void Moved() {
    moved = true;
    ListMove();
  }
  /// Like `Moved`, for a change of the origin alone, which keeps the axes of the placement.
  void Shifted() {
    shifted = true;
    ListMove();
  }
  void ListMove() {
    for (Node* at = this; at->parent && !at->listed; at = at->parent) {
      at->listed = true;
      at->nextMoved = std::exchange(at->parent->firstMoved, at);
    }
  }
  /// Undoes the marks below an inactive node, which the pass does not place: activating it places it all again.
  void ForgetMoves();

  Vec2 SizeIn(const Rect* room) const;
  Vec2 AnchorPointIn(const Rect* frame) const;
  /// `again` when what is above was placed again in this pass.
  void PlaceUnder(const Transform& above, const Rect* frame, bool again);
  /// This node's own part of `PlaceUnder`; returns whether what is below is to be placed again.
  [[gnu::always_inline]] inline bool PlaceSelf(const Transform& above, const Rect* frame, bool again);
  /// Places `child` under this node, whose rectangle is `rect`.
  [[gnu::always_inline]] inline void PlaceChild(Node& child, const Rect& rect, bool again);

  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);

  /// Set on a scene's root only.
  Scene* scene = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  /// What a root was last placed on.
  Vec2 placedScreen;
  static inline uint64_t placementsMade = 0;
};

}  // namespace pan
