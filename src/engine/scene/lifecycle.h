#pragma once

#include <vector>

#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace pan {

/// Starts, updates and destroys components at the right points of the frame.
class Lifecycle : public Service<Lifecycle> {
 public:
  /// Starts the components enabled since the last call, and those that their starts enable.
  void StartPending();
  void Update();
  void LateUpdate();
  void DestroyPending();

  /// For a node that is owed an answer from outside: while the result is kept, destroying the node or one above it is
  /// put off, and so are scene changes.
  [[nodiscard]] std::shared_ptr<const void> Hold(Node& node);
  bool HoldsAnyWithin(const Node& ancestor) const;

  static void AnnouncePause(const Node& root, bool paused);
  static void AnnounceQuit(const Node& root);

  /// Disables everything on and below `node` and runs its destroy handlers.
  static void Retire(Node& node);

 private:
  friend class Component;
  friend class Node;

  /// Components in a dense list that may be changed while it is walked.
  class Roll {
   public:
    explicit Roll(int Component::*slot) : slot(slot) {}
    void Add(Component& component);
    void Remove(Component& component);
    template <class Call>
    void ForEach(Call call);

   private:
    int Component::*slot;
    std::vector<Component*> members;
    bool hasGaps = false;
  };

  void Enlist(Component& component);
  void Dismiss(Component& component);
  void DestroyLater(Node& node) { doomedNodes.emplace_back(node); }
  void RemoveLater(Component& component) { doomedComponents.emplace_back(component); }
  static void Retire(Component& component);

  Roll updates{&Component::updateSlot};
  Roll lateUpdates{&Component::lateUpdateSlot};
  std::vector<Ref<Component>> unstarted;
  std::vector<std::weak_ptr<const Ref<Node>>> holds;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};

}  // namespace pan
