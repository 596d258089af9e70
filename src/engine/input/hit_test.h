#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_target.h"

namespace pan {

/// The pointer targets as they lie at one moment, topmost first. Good until the tree next changes.
class HitTest {
 public:
  struct Entry {
    PointerTarget* target;
    Transform toWorld;
    Rect clip;

    bool Covers(Vec2 world) const;
    Rect VisibleRect() const { return toWorld.Bounds(target->Area()).Intersection(clip); }
  };

  HitTest();

  const std::vector<Entry>& Entries() const { return entries; }
  /// The targets at that point on the topmost node that has any there, in the order they were added to it.
  std::vector<Ref<PointerTarget>> At(Vec2 world) const;
  /// A point where nothing covers the entry, as near its middle as may be.
  std::optional<Vec2> PointOn(const Entry& entry) const;

 private:
  const Entry* Topmost(Vec2 world) const;

  std::vector<Entry> entries;
};

/// Whether some part of `node` is on screen, drawn, and has nothing that takes taps lying over it, leaving out what is
/// within `ignoring`: a tap there would reach it, or pass through it to what lies behind.
bool IsInPlainSight(const Node& node, const Node* ignoring = nullptr);

}  // namespace pan
