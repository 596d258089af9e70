#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"
#include "engine/ui/canvas.h"

namespace pan {
namespace {

/// Where a place is tried, as fractions of a box: the middle first.
constexpr float kFractions[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};
constexpr float kFaintestSeen = 0.05f;

/// Adds what takes taps on a drawn node, in the order of its components.
void AddTargets(const StackedNode& stacked, std::vector<HitTest::Entry>& entries) {
  const Rect clip = stacked.clip.value_or(Screen::Bounds()).Intersection(Screen::Bounds());
  if (clip.IsEmpty() || stacked.transform.Determinant() == 0) return;
  for (const auto& component : stacked.node->Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target && target->IsEnabled() && !target->node.IsDoomed() && CanvasGroup::AllowsTaps(target->node)) {
      entries.push_back({target, stacked.transform, clip});
    }
  }
}

}  // namespace

bool HitTest::Entry::Covers(Vec2 world) const {
  // A button that has sunk under the finger must not slip out from under it.
  return clip.Contains(world) && target->Covers(toWorld.Inverse().Apply(world) * target->node.pressScale);
}

HitTest::HitTest() {
  for (const StackedNode& stacked : StackingOrder()) AddTargets(stacked, entries);
  std::ranges::reverse(entries);
}

const HitTest::Entry* HitTest::Topmost(Vec2 world) const {
  const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.Covers(world); });
  return found == entries.end() ? nullptr : &*found;
}

std::vector<Ref<PointerTarget>> HitTest::At(Vec2 world) const {
  std::vector<Ref<PointerTarget>> hits;
  const Entry* top = Topmost(world);
  if (!top) return hits;
  for (const Entry& entry : entries) {
    if (&entry.target->node == &top->target->node && entry.Covers(world)) hits.emplace(hits.begin(), entry.target);
  }
  return hits;
}

std::optional<Vec2> HitTest::PointOn(const Entry& entry) const {
  const Rect rect = entry.VisibleRect();
  if (rect.IsEmpty()) return std::nullopt;
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = rect.min + rect.Size() * Vec2{x, y};
      if (entry.Covers(point) && &Topmost(point)->target->node == &entry.target->node) return point;
    }
  }
  return std::nullopt;
}

bool IsInPlainSight(const Node& node, const Node* ignoring) {
  if (!node.IsActive() || node.IsDoomed()) return false;
  const std::vector<StackedNode> order = StackingOrder();
  // Where the node is drawn, or else its frontmost drawn piece (a piece on a layer of its own, such as a badge, does
  // not lift the node over what lies between), and the part of it that is on screen.
  std::optional<size_t> front;
  bool isDrawnItself = false;
  Rect shown;
  for (size_t i = 0; i < order.size() && !isDrawnItself; ++i) {
    const StackedNode& stacked = order[i];
    if (!stacked.node->IsWithin(node) || stacked.tint.a < kFaintestSeen || stacked.transform.Determinant() == 0) {
      continue;
    }
    front = i;
    if (stacked.node == &node) {
      isDrawnItself = true;
      shown = stacked.transform.Bounds(node.ContentRect()).Intersection(stacked.clip.value_or(Screen::Bounds()));
    }
  }
  if (!front) return false;
  if (shown.IsEmpty()) shown = node.WorldRect();
  shown = shown.Intersection(Screen::Bounds());
  if (shown.IsEmpty()) return false;
  std::vector<HitTest::Entry> above;
  for (size_t i = *front + 1; i < order.size(); ++i) {
    const StackedNode& stacked = order[i];
    if (!stacked.node->IsWithin(node) && !(ignoring && stacked.node->IsWithin(*ignoring))) AddTargets(stacked, above);
  }
  for (const float y : kFractions) {
    for (const float x : kFractions) {
      const Vec2 point = shown.min + shown.Size() * Vec2{x, y};
      if (std::ranges::none_of(above, [&](const HitTest::Entry& entry) { return entry.Covers(point); })) return true;
    }
  }
  return false;
}

}  // namespace pan
