/*
 * Turns drags, wheel steps and calls into one fractional position, where 1 is the distance between
 * two items. Each change goes out through MoveTo, and a drag or wheel step ends in SnapTo, which
 * also reports the selected item.
 */
#include "menu/zones/snap_scroller.h"

#include "engine/animation/tween.h"
#include "engine/scene/registry.h"

namespace pan {
namespace {

constexpr float kDragThreshold = 20;
/// A drag of this share of the spacing is enough to bring the next item.
constexpr float kFlick = 0.15;
constexpr float kSnapSeconds = 0.3;

}  // namespace

REGISTER_COMPONENT(SnapScroller, Component);

void SnapScroller::MoveTo(float value) {
  position = value;
  onValueChanged.Emit(position);
}

void SnapScroller::ScrollTo(int index, float seconds, Ease ease) {
  // In a loop the shorter way round is taken: from 4 to item 0 of 5 the goal is 5, not 0. The
  // position may thus leave the range of the items.
  const float goal = loop ? position + std::remainder(index - position, totalCount) : index;
  Tween::Kill(*this);
  Tween::Value(*this, position, goal, seconds, [this](float value) { MoveTo(value); }).Eased(ease).On(Clock::Real);
}

void SnapScroller::SnapTo(int item) {
  const int index = loop ? CircularIndex(item, totalCount) : std::clamp(item, 0, totalCount - 1);
  ScrollTo(index, kSnapSeconds, Ease::OutCubic);
  onSelectionChanged.Emit(index);
}

bool SnapScroller::TakesDrag(const Pointer& pointer) const {
  return std::abs(pointer.position.x - pointer.downAt.x) > kDragThreshold;
}

void SnapScroller::OnDragBegin(const Pointer&) {
  // A running snap would otherwise fight the finger.
  Tween::Kill(*this);
  positionAtGrip = position;
}

void SnapScroller::OnDrag(const Pointer& pointer) {
  MoveTo(positionAtGrip + (pointer.downAt.x - pointer.position.x) / spacing);
}

void SnapScroller::OnDragEnd(const Pointer&) {
  // Adds 0.35 in the drag's direction before rounding. Gripped at 2, a release at 2.2 gives 2.55
  // and snaps to 3, while 2.1 gives 2.45 and returns to 2.
  SnapTo(std::lround(position + std::copysign(0.5f - kFlick, position - positionAtGrip)));
}

bool SnapScroller::OnWheel(Vec2 notches) {
  const float turn = notches.x - notches.y;
  // Notches during a tween are dropped, so one spin does not skip several items.
  if (turn != 0 && !Tween::IsTweening(*this)) SnapTo(std::lround(position) + (turn > 0 ? 1 : -1));
  return true;
}

}  // namespace pan
