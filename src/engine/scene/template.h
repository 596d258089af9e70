#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pan {

/// A tree of nodes to make copies of: a named template from the scene files, or a node that is already there (a
/// hidden list row, say). The default is none.
class Template {
 public:
  Template() = default;
  /// Throws on an unknown name.
  explicit Template(std::string name);
  explicit Template(Node& original) : original(original) {}

  explicit operator bool() const { return !name.empty() || original; }

  /// The original, which is never woken if it is a named one. A change to it shows in every later copy.
  Node& Root() const;
  template <class T>
  T& Inspect() const {
    return Root().Require<T>();
  }

  /// Makes a copy, the last child of `parent`; under an active parent it has woken by the time this returns. A copy
  /// of a node that was already there is switched on. With a type, returns that component of the copy's root.
  template <class T = Node>
  Ref<T> Instantiate(Node& parent) const {
    Node& copy = parent.AddChild(Copy());
    if constexpr (std::is_same_v<T, Node>) {
      return copy;
    } else {
      return copy.Require<T>();
    }
  }

  /// A copy that is in no scene yet, for changes that must precede its waking; `Node::AddChild` places it.
  std::unique_ptr<Node> Copy() const;

 private:
  friend class CopyMap;

  std::string name;
  Ref<Node> original;
};

}  // namespace pan
