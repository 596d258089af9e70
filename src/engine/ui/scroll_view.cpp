/*
 * Moves the content within the positions that Range computes from the view and the content's
 * present size. A finger sets the position directly in OnDrag while LateUpdate samples its
 * velocity; without one, LateUpdate lets FollowWheel work off the way the wheel has left to go,
 * then Glide applies the velocity and brings the content back from beyond its ends. A pointer down
 * or a new wheel turn stops the glide, and a drag drops what is left of the wheel's way.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/registry.h"
#include "engine/ui/layout.h"

namespace pan {
namespace {

constexpr float kDragThreshold = 20;
constexpr float kWheelNotch = 160;
/// How far past an end the content can be pulled at most.
constexpr float kMaxStretch = 260;
constexpr float kRestingSpeed = 8;
constexpr float kNearEnough = 0.5;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.4;
constexpr float kFrictionPastEnd = 28;
constexpr float kReturnRate = 12;
constexpr float kWheelRate = 16;
constexpr float kVelocityMemory = 18;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

Vec2 Clamp(Vec2 point, const Rect& range) {
  return {std::clamp(point.x, range.min.x, range.max.x), std::clamp(point.y, range.min.y, range.max.y)};
}

/// The further it is pulled, the less it gives.
float Rubber(float pull) { return pull * kMaxStretch / (std::abs(pull) + 2 * kMaxStretch); }

}  // namespace

REGISTER_COMPONENT(ScrollView, PointerTarget);

// Its max shows the content's bottom left and its min the top right: content from 0 to 1000 in a
// view from 0 to 400 gives -600 to 0.
Rect ScrollView::Range() const {
  const Node& moved = Content();
  Layout::ArrangeOn(moved);
  const Rect view = clearance.Shrink(moved.Parent()->LocalRect());
  const Rect box = Transform::From(moved.AnchorPoint(), 0, moved.scale).Bounds(moved.ContentRect());
  Rect range{view.max - box.max, view.min - box.min};
  for (const auto along : kAxes) {
    if (Freedom().*along == 0) {
      range.min.*along = range.max.*along = moved.position.*along;
    } else if (range.min.*along > range.max.*along) {
      // Content smaller than the view turns the range around; it is pinned instead where its pivot
      // says, 0 at the low edge and 1 at the high one.
      range.min.*along = range.max.*along = Lerp(range.max.*along, range.min.*along, moved.pivot.*along);
    }
  }
  return range;
}

void ScrollView::SetContentPosition(Vec2 position) {
  // Set before Range is asked, since along an axis that does not scroll Range answers with the
  // present position, and the clamp would undo the move.
  Content().SetPosition(position);
  if (!elastic) Content().SetPosition(Clamp(position, Range()));
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  Vec2 normalized;
  for (const auto along : kAxes) {
    const float travel = range.Size().*along;
    // At -150 in a range from -600 to 0 this is 0.25; with nothing to scroll it stays 0.
    if (travel > 0) normalized.*along = (range.max.*along - ContentPosition().*along) / travel;
  }
  return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
  const Rect range = Range();
  velocity = {};
  SetContentPosition(range.max - range.Size() * normalized);
}

void ScrollView::SetNormalizedX(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollView::SetNormalizedY(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

Vec2 ScrollView::PositionCentring(const Node& item) const {
  const Rect range = Range();
  const Vec2 middle = Content().Parent()->LocalRect().Centre();
  return Clamp(ContentPosition() + middle - ToContentSpace(item.WorldRect().Centre()), range);
}

void ScrollView::StopMovement() {
  velocity = {};
  if (std::exchange(wheelToGo, {}) != Vec2{}) onDragEnd.Emit();
}

void ScrollView::OnDisable() {
  finger.reset();
  velocity = wheelToGo = {};
}

Vec2 ScrollView::ToContentSpace(Vec2 world) const {
  return Content().Parent()->WorldTransform().Inverse().Apply(world);
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
  // Only the way along scrolling axes counts, so a sideways swipe over a list is left alone.
  return !finger && ((pointer.position - pointer.downAt) * Freedom()).Length() > kDragThreshold;
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
  finger = pointer.finger;
  velocity = wheelToGo = {};
  // The way to the threshold is not caught up, which would be a jerk.
  const Vec2 threshold = MoveTowards(pointer.downAt, pointer.position, kDragThreshold);
  grip = ContentPosition() - ToContentSpace(threshold);
  onDragBegin.Emit();
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (finger != pointer.finger) return;
  const Vec2 wanted = ToContentSpace(pointer.position) + grip;
  const Vec2 allowed = Clamp(wanted, Range());
  const Vec2 pull = elastic ? (wanted - allowed) * Freedom() : Vec2{};
  // A pull of 520 shows as 520 * 260 / 1040 = 130, and none reaches 260.
  Content().SetPosition(allowed + Vec2{Rubber(pull.x), Rubber(pull.y)});
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
  if (finger != pointer.finger) return;
  finger.reset();
  if (!inertia) velocity = {};
  onDragEnd.Emit();
}

bool ScrollView::OnWheel(Vec2 notches) {
  const Vec2 turn = axis == Axis::Horizontal ? Vec2{notches.x - notches.y, 0} : notches * Freedom();
  if (finger || turn == Vec2{}) return false;
  if (wheelToGo == Vec2{}) onDragBegin.Emit();
  velocity = {};
  wheelToGo -= turn * kWheelNotch;
  return true;
}

void ScrollView::LateUpdate() {
  const float seconds = Time::Delta(Clock::Real);
  if (node.ChildCount() == 0 || seconds <= 0) return;
  if (finger) {
    const Vec2 speed = (ContentPosition() - lastPosition.value_or(ContentPosition())) / seconds;
    // Smooths out uneven frames: at 60 a second, e^(-18 / 60) keeps 74% of the old velocity.
    velocity = Lerp(speed, velocity, Decay(kVelocityMemory, seconds));
  } else {
    FollowWheel(seconds);
    Glide(seconds);
  }
  // The first time, lastPosition is empty, so this emits even if nothing has moved.
  if (std::exchange(lastPosition, ContentPosition()) != ContentPosition()) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::FollowWheel(float seconds) {
  if (wheelToGo == Vec2{}) return;
  // The decay alone would never arrive, so the last bit is taken whole.
  const bool isLastStep = wheelToGo.Length() < 1;
  const Vec2 step = isLastStep ? wheelToGo : wheelToGo * (1 - Decay(kWheelRate, seconds));
  Content().SetPosition(Clamp(ContentPosition() + step, Range()));
  // Taken off in full even where an end stopped the content, so that the wheel does not keep
  // pushing there.
  wheelToGo -= step;
  if (isLastStep) onDragEnd.Emit();
}

void ScrollView::Glide(float seconds) {
  Node& content = Content();
  // Even without speed this brings the content back into range after it or the view has changed
  // size.
  Vec2 position = content.position + velocity * seconds;
  const Vec2 allowed = Clamp(position, Range());
  for (const auto along : kAxes) {
    const float excess = position.*along - allowed.*along;
    float& speed = velocity.*along;
    speed *= Decay(excess == 0 ? kFriction : kFrictionPastEnd, seconds);
    if (std::abs(speed) < kRestingSpeed || (excess != 0 && !elastic)) speed = 0;
    const bool springs = elastic && std::abs(excess) > kNearEnough;
    position.*along = allowed.*along + (springs ? excess * Decay(kReturnRate, seconds) : 0);
  }
  content.SetPosition(position);
}

}  // namespace pan
