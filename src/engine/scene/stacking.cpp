/*
 * Flattens the node tree into a list from back to front. Collect walks parents before children,
 * passing down the combined transform, tint, clip and order, and Sort then arranges the result.
 * The overload for all scenes places each root first and reads the placed transforms; the one for
 * a single root multiplies local transforms itself.
 */
#include "engine/scene/stacking.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/scenes.h"

namespace pan {
namespace {

/// With `placed`, the nodes' placed transforms are up to date and taken as they are.
void Collect(Node& node, const StackedNode& above, bool placed, std::vector<StackedNode>& stack) {
  if (!node.IsActiveSelf()) return;
  // Layers take the maximum, so a child on layer 1 under a parent on layer 2 ends up on 2, while
  // sorting orders add up.
  StackedNode here{
      .node = &node,
      .transform = placed ? node.PlacedTransform() : above.transform * node.LocalTransform(),
      .tint = above.tint * node.tint * node.pose.tint * Color{}.WithAlpha(Clamp01(node.alpha)),
      .grey = std::max(above.grey, node.grey),
      .clip = above.clip,
      .layer = std::max(above.layer, node.layer),
      .sortingOrder = above.sortingOrder + node.sortingOrder,
  };
  here.z = here.layer == 0 ? above.z + node.z : 0;
  // A mask clips its own node as well as those below, and nested masks only ever narrow the clip.
  if (node.mask) {
    const Rect bounds = here.transform.Bounds(node.ContentRect());
    here.clip = above.clip ? above.clip->Intersection(bounds) : bounds;
  }
  if (!node.Components().empty()) stack.push_back(here);
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), here, placed, stack);
}

// Stability keeps tree order among equals. As z is negated, a node at z 5 comes before, and so
// lies behind, one at z 2.
void Sort(std::vector<StackedNode>& stack) {
  std::ranges::stable_sort(stack, {}, [](const StackedNode& s) { return std::tuple(s.layer, s.sortingOrder, -s.z); });
}

}  // namespace

std::vector<StackedNode> StackingOrder() {
  std::vector<StackedNode> stack;
  for (const auto& root : Scenes::Get().Roots()) {
    root->Place();
    Collect(*root, {}, /*placed=*/true, stack);
  }
  Sort(stack);
  return stack;
}

std::vector<StackedNode> StackingOrder(Node& root) {
  std::vector<StackedNode> stack;
  Collect(root, {.transform = root.Parent() ? root.Parent()->WorldTransform() : Transform{}}, /*placed=*/false, stack);
  Sort(stack);
  return stack;
}

}  // namespace pan
