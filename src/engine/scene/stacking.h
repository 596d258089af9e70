/// What lies on top of what. Drawing walks this order forwards and hit-testing backwards, so a tap always reaches the
/// thing that the player sees.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace pan {

/// An active node with all that it inherits. Good until the tree next changes.
struct StackedNode {
  Node* node = nullptr;
  Transform transform;
  /// Includes alpha.
  Color tint;
  float grey = 0;
  /// In the world; nothing outside it is seen or tapped.
  std::optional<Rect> clip;
  int layer = 0;
  int sortingOrder = 0;
  float z = 0;
};

/// The active nodes that have components, from back to front: by layer, sorting order, z (in layer 0) and tree order.
std::vector<StackedNode> StackingOrder();

/// The same for `root` and what is below it, placed in the world but taking no colour or mask from above.
std::vector<StackedNode> StackingOrder(Node& root);

}  // namespace pan
