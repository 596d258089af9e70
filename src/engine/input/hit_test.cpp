#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/scene/screen.h"
#include "engine/scene/stacking.h"
#include "engine/ui/canvas.h"

namespace pan {

bool HitTest::Entry::Covers(Vec2 world) const {
  // A button that has sunk under the finger must not slip out from under it.
  return clip.Contains(world) && target->Covers(toWorld.Inverse().Apply(world) * target->node.pressScale);
}

HitTest::HitTest() {
  for (const StackedNode& stacked : StackingOrder()) {
    const Rect clip = stacked.clip.value_or(Screen::Bounds()).Intersection(Screen::Bounds());
    if (clip.IsEmpty() || stacked.transform.Determinant() == 0) continue;
    for (const auto& component : stacked.node->Components()) {
      auto* target = dynamic_cast<PointerTarget*>(component.get());
      if (!target || !target->IsEnabled() || target->node.IsDoomed()) continue;
      if (CanvasGroup::AllowsTaps(target->node)) entries.push_back({target, stacked.transform, clip});
    }
  }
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
  constexpr float kFractions[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};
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

}  // namespace pan
