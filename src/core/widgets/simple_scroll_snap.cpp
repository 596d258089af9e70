/*
 * Turns free scrolling into paging: when a drag ends, the content glides until its nearest active
 * child is centred. Each choice of a panel, by drag, toggle or call, passes through Select, which
 * halts other motion, records and announces the panel and returns where the content must go; the
 * caller then jumps or glides there. Start wires up the events and makes the first choice.
 */
#include "core/widgets/simple_scroll_snap.h"

#include "engine/scene/registry.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace pan {
namespace {

constexpr float kGlideSeconds = 0.35;
/// A flick counts as having gone on for this long.
constexpr float kFlickSeconds = 0.15;

}  // namespace

REGISTER_COMPONENT(SimpleScrollSnap, Component);

ScrollView& SimpleScrollSnap::View() const { return node.Require<ScrollView>(); }

void SimpleScrollSnap::Start() {
  View().onDragBegin.Connect(*this, [this] { glide.Stop(); });
  View().onDragEnd.Connect(*this, [this] { SettleAfterDrag(); });
  for (int i = 0; pagination && i < pagination->ChildCount(); ++i) {
    pagination->Child(i).Require<Toggle>().onClick.Connect(*this, [this, i] { GoToPanel(i); });
  }
  // A panel chosen before Start is kept.
  if (!hasTarget) SnaptoPanel(startingPanel);
}

void SimpleScrollSnap::SnaptoPanel(int n) { View().SetContentPosition(Select(n)); }

void SimpleScrollSnap::GoToPanel(int n) {
  const Vec2 goal = Select(n);
  glide = Tween::Move(View().Content(), goal, kGlideSeconds).Eased(Ease::OutCubic).On(Clock::Real);
}

void SimpleScrollSnap::SettleAfterDrag() {
  // At 1000 units a second, the content is judged 150 units further on.
  const Vec2 heading = View().ContentPosition() + View().Velocity() * kFlickSeconds;
  const auto panels = View().Content().Children();
  const auto nearest = std::ranges::min_element(panels, {}, [&](const Ref<Node>& panel) {
    // Inactive panels keep their index but lose to any active one.
    return panel->IsActiveSelf() ? Distance(View().PositionCentring(*panel), heading) : INFINITY;
  });
  GoToPanel(static_cast<int>(nearest - panels.begin()));
}

Vec2 SimpleScrollSnap::Select(int n) {
  const Node& content = View().Content();
  glide.Stop();
  View().StopMovement();
  // With no panels the content stays put and nothing is announced.
  if (content.ChildCount() == 0) return content.position;
  hasTarget = true;
  targetPanel = std::clamp(n, 0, content.ChildCount() - 1);
  ShowPagination();
  onPanelSelected.Emit(targetPanel);
  return View().PositionCentring(content.Child(targetPanel));
}

void SimpleScrollSnap::ShowPagination() {
  for (int i = 0; pagination && i < pagination->ChildCount(); ++i) {
    Toggle& toggle = pagination->Child(i).Require<Toggle>();
    toggle.disabledGrey = 0;
    toggle.SetOn(i == targetPanel);
    toggle.SetInteractable(i != targetPanel);
  }
}

}  // namespace pan
